/// From the half-tile grid to canvas units (y up): where a tile lies, how a board fits the screen, how a pair flies.
#pragma once

#include "core/Math.h"
#include "rules/CardPosition.h"

#include <optional>
#include <span>

namespace mahjong {

/// The pivot of a tile in the board's coordinates.
Vec2 HomePosition(const CardPosition& card);

/// The screen in canvas units.
struct BoardViewport {
    float width = 1080;
    float height = 1920;
    float unsafeHeight = 0; ///< The bands above and below the safe area, together.
    float unsafeTop = 0;    ///< The part of `unsafeHeight` above the safe area.
};

/// The scale and position of the board root that centre a board between the screen's controls.
struct BoardFit {
    float scale = 1;
    Vec2 position{0, 0};
};

/// Nothing for a board without tiles.
std::optional<BoardFit> FitBoard(std::span<const CardPosition> cards, const BoardViewport& viewport = {});

/// The path of a taken pair: the tiles swing apart to `left` and `right`, then slide together around `centre`.
struct PairFlight {
    float left = 0;
    float right = 0;
    Vec2 centre{0, 0};
    float slideSeconds = 0;
};

/// `minX` and `maxX` are the screen's edges in the board's coordinates.
PairFlight PlanPairFlight(Vec2 first, Vec2 second, float minX, float maxX);

} // namespace mahjong
