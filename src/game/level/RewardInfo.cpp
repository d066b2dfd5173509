/*
 * Holds the game's fixed prize tables, built through Props, which puts hints first and drops a
 * prop whose count is zero.
 */
#include "game/level/RewardInfo.h"

namespace mahjong {
namespace {

std::vector<RewardInfo> Props(int hints, int shuffles = 0)
{
    std::vector<RewardInfo> rewards{{PropType::Hint, hints}, {PropType::Shuffle, shuffles}};
    std::erase_if(rewards, [](const RewardInfo& reward) { return reward.m_Num == 0; });
    return rewards;
}

std::vector<RewardInfo> RankReward(int place)
{
    switch (place) {
    case 1:
        return Props(2, 2);
    case 2:
        return Props(2, 1);
    case 3:
        return Props(1, 1);
    case 4:
    case 5:
        return Props(1);
    default:
        return {};
    }
}

} // namespace

std::vector<RewardInfo> RewardInfo::GetCompleteReward(int level, GameMode gameMode)
{
    if (gameMode == GameMode::Daily)
        return Props(3, 3);
    // Here level is a place on the leaderboard, and places after the fifth earn nothing.
    if (gameMode == GameMode::Rank)
        return RankReward(level);
    // Level 5 earns a hint, level 10 a hint and a shuffle, level 7 nothing; the lower bound keeps
    // out 0, which 5 divides too.
    if (gameMode == GameMode::Main && level >= 1 && level % 5 == 0)
        return Props(1, level % 10 == 0 ? 1 : 0);
    return {};
}

std::vector<RewardInfo> RewardInfo::GetTaskReward(int stage)
{
    return Props(1, stage == 1 || stage == 2 ? 0 : 1);
}

int RewardInfo::GetVideoPropRewardNum(PropType)
{
    return 1;
}

} // namespace mahjong
