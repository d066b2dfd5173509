/// Chests that the player has earned and not yet been shown. A chest opens seconds after the progress that earns it is
/// stored, often behind an ad; the debt is stored in between, so that it is paid exactly once whenever the game ends.
#pragma once

#include "game/level/RewardInfo.h"
#include "rules/GameMode.h"

#include <vector>

namespace mahjong::PendingRewards {

/// Records a chest. Call it in the frame that stores the progress which earns it. An empty chest is not recorded.
void Earn(GameMode occasion, const std::vector<RewardInfo>& rewards);

/// Records the chest of a main level that has just been won, if it has one.
void EarnLevelChest(int wonLevel);

/// What the chest of a main level holds; nothing for most levels.
std::vector<RewardInfo> LevelChest(int wonLevel);

/// Strikes off one such chest, and says whether there was one. A chest dialog calls it in the frame in which it would
/// grant the props, and grants them only when it is true: what is struck off has been paid.
[[nodiscard]] bool MarkPaid(GameMode occasion, const std::vector<RewardInfo>& rewards);

/// Grants one recorded chest whose dialog will never open. Does nothing when there is no such chest.
void Pay(GameMode occasion, const std::vector<RewardInfo>& rewards);

/// Grants whatever an earlier run left unpaid. For start-up only: later, a dialog may be on its way for a chest.
void PayAll();

} // namespace mahjong::PendingRewards
