/// One frame's picture as triangles in drawing order: all that passes from the engine to whatever draws it.
#pragma once

#include "platform/Bitmap.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace mahjong {

struct DrawVertex {
    float x = 0; ///< Pixels from the left.
    float y = 0; ///< Pixels from the top.
    Pixel color;
    float u = 0; ///< From 0 at the bitmap's left edge to 1.
    float v = 0; ///< From 0 at its top edge to 1.

    bool operator==(const DrawVertex&) const = default;
};

/// How a run of triangles is drawn.
struct DrawState {
    std::shared_ptr<const Bitmap> bitmap; ///< Null for plain colour.
    std::uint64_t revision = 0;           ///< Differs whenever the bitmap's pixels do.
    PixelBox clip;

    bool operator==(const DrawState&) const = default;
};

/// One draw call.
struct DrawBatch {
    DrawState state;
    int firstIndex = 0;
    int indexCount = 0;

    bool operator==(const DrawBatch&) const = default;
};

struct DrawList {
    int width = 0;
    int height = 0;
    Pixel background{0, 0, 0, 255};
    std::vector<DrawVertex> vertices;
    std::vector<int> indices; ///< Three to a triangle, of either winding.
    std::vector<DrawBatch> batches;

    /// True when both give the same picture.
    bool Matches(const DrawList& other) const;
};

} // namespace mahjong
