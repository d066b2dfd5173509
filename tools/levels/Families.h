/// The families of shape. A family draws ground plans, all mirrored left to right, for a layout to be built on.
#pragma once

#include "Drawing.h"
#include "core/Random.h"

#include <functional>

namespace mahjong::levels {

using Family = std::function<Layer(Random&)>;

/// Pyramids, rings, forts and the like, in many proportions.
std::vector<Family> GeometricFamilies();

/// The variants of a drawn figure.
Family FigureFamily(const Drawing& figure);

} // namespace mahjong::levels
