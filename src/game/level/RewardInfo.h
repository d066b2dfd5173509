/// Every reward is a number of props. This is the record of one, and the game's fixed reward tables.
#pragma once

#include "rules/GameMode.h"

#include <string_view>
#include <vector>

namespace mahjong {

enum class PropType { Shuffle = 0, Hint = 1 };

/// The prop's name in analytics events and ad placements.
constexpr std::string_view LowerCaseName(PropType prop)
{
    return prop == PropType::Hint ? "hint" : "shuffle";
}

/// In a list that holds both props, the hint comes first.
struct RewardInfo {
    PropType m_PropType = PropType::Shuffle;
    int m_Num = 0;

    /// For a won level, or for a final place on the leaderboard. Empty when it earns nothing.
    /// The most props of one kind that a chest holds: a month's of daily puzzles.
    static constexpr int MostOfAKindInAChest = 3;

    static std::vector<RewardInfo> GetCompleteReward(int level, GameMode gameMode);

    /// For a completed stage (1 to 3) of the task board.
    static std::vector<RewardInfo> GetTaskReward(int stage);

    /// How many of a prop one rewarded ad gives.
    static int GetVideoPropRewardNum(PropType propType);

    bool operator==(const RewardInfo&) const = default;
};

} // namespace mahjong
