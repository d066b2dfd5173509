/// Where a tile stands in a layout, and what kind of tile stands there.
#pragma once

#include <vector>

namespace mahjong {

enum class CardType {
    None = 0,
    Flip = 1,        ///< Shows its back until it is selected or hinted.
    AutoTrigger = 2, ///< Kept through undo, shuffle and saving, but plays like a plain tile.
};

struct CardPosition {
    int x = 0;     ///< Half tile widths to the right.
    int y = 0;     ///< Half tile heights upwards.
    int layer = 0; ///< 0 is the bottom.
    CardType kind = CardType::None;

    bool operator==(const CardPosition&) const = default;
};

/// A layout: one entry per tile, in the order the board creates them.
using CardPositions = std::vector<CardPosition>;

/// Whether two entries name the same place; their kinds may differ.
constexpr bool IsSamePlace(const CardPosition& a, const CardPosition& b)
{
    return a.x == b.x && a.y == b.y && a.layer == b.layer;
}

} // namespace mahjong
