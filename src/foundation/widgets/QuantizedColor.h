/// A colour as it comes out in one byte for each component; a half goes to the even neighbour.
#pragma once

#include "core/Math.h"

#include <algorithm>
#include <cmath>

namespace mahjong {

inline Color Quantized(Color color)
{
    const auto step = [](float value) { return std::nearbyint(std::clamp(value, 0.0f, 1.0f) * 255) / 255; };
    return {step(color.r), step(color.g), step(color.b), step(color.a)};
}

} // namespace mahjong
