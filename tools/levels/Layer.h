/// One layer of a layout in the making, on a half-tile grid whose origin is the middle of the board.
#pragma once

#include "rules/CardPosition.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace mahjong::levels {

struct Point {
    int x = 0; ///< Half tile widths to the right.
    int y = 0; ///< Half tile heights upwards.

    bool operator==(const Point&) const = default;
};

class Layer {
public:
    /// How far from the middle a tile may stand: eight tiles by eight is the most that fits the screen.
    static constexpr int Reach = 7;

    /// False, and nothing changes, when the tile would overlap another or be out of reach.
    bool Add(Point tile);

    /// Whether all four quarters of a tile laid on top at `tile` would rest on this layer.
    bool Carries(Point tile) const;
    /// Whether the top half mirrors the bottom half.
    bool IsSameUpsideDown() const;

    const std::vector<Point>& Tiles() const { return m_Tiles; }
    int Size() const { return int(m_Tiles.size()); }

private:
    int QuartersCovered(Point tile) const;

    std::vector<Point> m_Tiles;
    std::array<std::uint16_t, 2 * Reach + 2> m_Covered{}; ///< One bit for each quarter tile.
};

/// Layers, bottom first, as the entries of a level in drawing order.
CardPositions ToCards(std::span<const Layer> layers);

} // namespace mahjong::levels
