/// Makes the levels of a ladder, one after another. The same sources always give the same levels.
#pragma once

#include "Drawing.h"
#include "rules/GameLevel.h"
#include "rules/GameMode.h"

namespace mahjong::levels {

struct Ladder {
    GameMode mode;
    int firstId;
    int count;
    std::vector<Drawing> opening; ///< The first levels, drawn by hand.
};

/// Every level has passed the audit with `deals` trial deals. Throws when one of the opening does not.
std::vector<GameLevel> MakeLevels(const Ladder& ladder, const std::vector<Drawing>& figures, int deals);

} // namespace mahjong::levels
