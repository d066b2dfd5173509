/// What a designer's layout must be like to be saved, and the figures shown while it is laid out.
/// The level editor and the level generator both go by it.
#pragma once

#include "rules/GameLevel.h"
#include "rules/GameMode.h"

#include <optional>
#include <span>
#include <string>

namespace mahjong {

inline constexpr int MaxTileCount = 144;
inline constexpr int MaxLayerCount = 6;

/// Gives the level its target and returns nothing, or returns the message for the first rule that it breaks.
/// `targetType` and `typedCount`, the count of a face target, matter to activity levels only. Once the number of
/// tiles has passed, the level keeps its new `targetType` even if it fails.
std::optional<std::string> CheckGameLevel(GameLevel& level, GameMode mode, int targetType, int typedCount);

/// The `targetCount` that goes with a target.
int GetTargetCount(const GameLevel& level, GameMode mode, int targetType, int typedCount);

/// Whether no auto-collect tile is free.
bool CheckAllAutoTriggerIsCover(const GameLevel& level);

struct LayoutFigures {
    /// Per layer and overall, how open the tiles lie: a tile scores one for each half of its two sides and each
    /// quarter of its top that no tile touches, eight at most.
    std::string connectivity;
    std::string size; ///< Width and height in tiles; empty without tiles.
};

LayoutFigures CalculatePass(std::span<const CardPosition> cardList);

} // namespace mahjong
