/// Draws on the processor what a GPU would: bilinear, with sub-pixel positions and without seams between triangles.
/// SDL's own software triangles have none of the three. It serves screenshots and windows that have no GPU.
#pragma once

#include "platform/DrawList.h"

#include <span>

namespace mahjong {

/// Draws the parts of the list that lie in `areas` over its background. `target` has the list's size. Where the
/// background is not opaque, the colours come out multiplied by their alpha.
void Rasterize(const DrawList& list, std::span<const PixelBox> areas, Bitmap& target);

/// The whole picture, with straight alpha.
Bitmap Rasterize(const DrawList& list);

/// A few boxes that hold every pixel in which the two pictures may differ.
std::vector<PixelBox> Damage(const DrawList& before, const DrawList& after);

} // namespace mahjong
