/// The chest of a sign-in day. Its props fly to the home screen's play button.
#pragma once

#include "game/screens/ChestDialog.h"

namespace mahjong {

/// Parameters: those of every chest, then the day and the `Node` that the props fly to.
class SignCollectDialog : public ChestDialog {
public:
    /// Records a chest that is earned in this very frame and shows it: now or, while another is open, in its turn.
    static void Award(const std::vector<RewardInfo>& rewards, int day, Ref<Node> target, Action closeAction = {});

    void Build();

protected:
    void OnShow(const PanelParams& params) override;
    void Finish() override;

private:
    void BuildChestOfDay(int day);
    void Fly();
    void AddFlight(const Sequence& flight, std::size_t index);

    std::array<Ref<Node>, 2> m_ItemTuos; ///< The trail behind each flying prop.
    Ref<Node> m_CollectRoot;
};

} // namespace mahjong
