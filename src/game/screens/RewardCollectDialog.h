/// The chest of a level, a month of daily puzzles, a task stage or a place on the leaderboard.
#pragma once

#include "game/screens/ChestDialog.h"

#include <string_view>

namespace mahjong {

class RewardCollectDialog : public ChestDialog {
public:
    /// The chest of a level and of a month of daily puzzles.
    static constexpr std::string_view DefaultChestColor = "red";

    /// Shows a chest that `PendingRewards::Earn` has recorded: now or, while another is open, in its turn. The
    /// contest's title is read now. `chestColor` matches the chest that the player was shown, and `taskStage` is the
    /// task stage whose chest it is, which its doubling reports.
    static void Open(const std::vector<RewardInfo>& rewards, GameMode occasion, Action closeAction = {},
                     std::string_view chestColor = DefaultChestColor, int taskStage = 0);

    /// Records and opens a chest that is earned in this very frame.
    static void Award(const std::vector<RewardInfo>& rewards, GameMode occasion, Action closeAction = {},
                      std::string_view chestColor = DefaultChestColor);

    void Build();

protected:
    void BuildChest(std::string_view color);
    void OnShow(const PanelParams& params) override;
    void Finish() override;

private:
    Ref<Text> m_LabelRank;
};

} // namespace mahjong
