/// What a level must be like to ship. Each function answers with the first fault it finds.
#pragma once

#include "rules/GameLevel.h"
#include "rules/GameMode.h"

#include <optional>
#include <string>

namespace mahjong::levels {

using Fault = std::optional<std::string>;

/// Enough trial deals to tell how often a level's deal starts over.
inline constexpr int ThoroughDeals = 300;

/// Whether the level plays well: its target, layers, fit on the screen, fixed points, room for traps, and deal.
/// At least `deals` trial deals are made, and many more of a small level or once one has had to start over.
Fault AuditLevel(const GameLevel& level, GameMode mode, int deals);

/// Whether the level looks like one of ours and keeps to the ramp. `previous` is null for the first of a ladder.
Fault AuditDesign(const GameLevel& level, GameMode mode, const GameLevel* previous);

/// Every tenth level stands out from its neighbours.
constexpr bool IsHardLevel(GameMode mode, int id)
{
    return mode != GameMode::Daily && id % 10 == 0;
}

} // namespace mahjong::levels
