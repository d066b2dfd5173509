/// The window's drawing area. World space is this area: pixels, from its bottom left corner.
#pragma once

#include "core/Math.h"

namespace mahjong::Screen {

Vec2 Size();

/// The part that no notch or system bar covers.
Rect SafeArea();

float DotsPerInch();

} // namespace mahjong::Screen
