/// Draws on the processor what a GPU would: bilinear, with sub-pixel positions and without seams between triangles.
/// SDL's own software triangles have none of the three. It serves screenshots and windows that have no GPU.
#pragma once

#include "platform/DrawList.h"

namespace mahjong {

/// Draws the part of the list that lies in `area` over its background. `target` has the list's size. Where the
/// background is not opaque, the colours come out multiplied by their alpha.
void Rasterize(const DrawList& list, const PixelBox& area, Bitmap& target);

/// The whole picture, with straight alpha.
Bitmap Rasterize(const DrawList& list);

/// A box around every pixel in which the two pictures may differ.
PixelBox Damage(const DrawList& before, const DrawList& after);

} // namespace mahjong
