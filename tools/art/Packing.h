/// Decides where on which atlas page each picture goes.
#pragma once

#include <span>
#include <vector>

namespace mahjong::art {
/// Pixels that belong to a picture on each of its sides; neighbours are twice this apart.
inline constexpr int Margin = 4;
/// Page sides and picture origins are multiples of this, so that a page can be halved twice.
inline constexpr int Alignment = 4;
/// Only a picture that is itself larger makes a page larger than this. A whole tile style must fit on one page, or a
/// board would change texture at every other tile.
inline constexpr int MaxPageSide = 2560;

struct Size {
    int width = 0, height = 0;
};

/// A picture's top left pixel.
struct Place {
    int page = 0, x = 0, y = 0;
};

struct Packing {
    std::vector<Size> pages;
    std::vector<Place> places; ///< In the order of the pictures given.
};

Packing Pack(std::span<const Size> pictures);
} // namespace mahjong::art
