/// The chest of a level, a month of daily puzzles, a task stage or a place on the leaderboard.
#pragma once

#include "game/screens/ChestDialog.h"

namespace mahjong {

class RewardCollectDialog : public ChestDialog {
public:
    /// Shows a chest that `PendingRewards::Earn` has recorded: now or, while another is open, in its turn. The
    /// contest's title and the task stage are read now.
    static void Open(const std::vector<RewardInfo>& rewards, GameMode occasion, Action closeAction = {});

    /// Records and opens a chest that is earned in this very frame.
    static void Award(const std::vector<RewardInfo>& rewards, GameMode occasion, Action closeAction = {});

    void Build();

protected:
    void OnShow(const PanelParams& params) override;
    void Finish() override;

private:
    Ref<Text> m_LabelRank;
};

} // namespace mahjong
