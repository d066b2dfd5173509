/*
 * Pins the rewards given for a mode and level number, and for two task numbers, by comparing whole
 * lists.
 */
#include "game/level/RewardInfo.h"

#include <gtest/gtest.h>

namespace mahjong {

TEST(RewardInfo, RewardsFollowModeAndLevelWithTheHintFirst)
{
    using enum PropType;
    using Rewards = std::vector<RewardInfo>;
    // Lists compare element by element, so a shuffle ahead of the hint would fail. Main 10 gives
    // both props, 15 a hint and 7 nothing; 0 gives nothing either, although it is a multiple of
    // both 5 and 10.
    const struct {
        GameMode mode;
        int level;
        Rewards rewards;
    } cases[] = {
        {GameMode::Main, 10, {{Hint, 1}, {Shuffle, 1}}},
        {GameMode::Main, 15, {{Hint, 1}}},
        {GameMode::Main, 7, {}},
        {GameMode::Main, 0, {}},
        {GameMode::Daily, 7, {{Hint, 3}, {Shuffle, 3}}},
        {GameMode::Rank, 2, {{Hint, 2}, {Shuffle, 1}}},
        {GameMode::Rank, 5, {{Hint, 1}}},
        {GameMode::Rank, 6, {}},
        {GameMode::Act, 10, {}},
    };
    for (const auto& [mode, level, rewards] : cases)
        EXPECT_EQ(RewardInfo::GetCompleteReward(level, mode), rewards) << LowerCaseName(mode) << ' ' << level;
    EXPECT_EQ(RewardInfo::GetTaskReward(2), (Rewards{{Hint, 1}}));
    EXPECT_EQ(RewardInfo::GetTaskReward(3), (Rewards{{Hint, 1}, {Shuffle, 1}}));
}

} // namespace mahjong
