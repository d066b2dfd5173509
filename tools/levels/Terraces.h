/// Builds upwards from a ground plan. Each layer is a contour of one imagined hill, ridge or crater, cut out of
/// what the layer below can carry, so the terraces nest and keep the plan's symmetry.
#pragma once

#include "Layer.h"
#include "core/Random.h"

#include <optional>

namespace mahjong::levels {

struct Size {
    int tiles = 0;
    int layers = 0;
};

/// One try at a layout of `size.layers` layers and an even number of tiles within two of `size.tiles`.
std::optional<std::vector<Layer>> BuildTerraces(const Layer& ground, Size size, Random& random);

} // namespace mahjong::levels
