/// A picture: a part of a texture, with the size that it was drawn for.
#pragma once

#include "core/Math.h"

#include <string>

namespace mahjong {

class Texture;

/// Owned by the resources for the whole run, and passed around as `const Sprite*`; null is "no picture".
struct Sprite {
    std::string name; ///< Its resource path.
    const Texture* texture = nullptr;
    Vec2 uvBottomLeft{0, 1};
    Vec2 uvTopRight{1, 0};
    Vec2 size{0, 0}; ///< Canvas units.
    Insets border;   ///< Canvas units along each edge that a sliced image doesn't stretch.

    /// The texture coordinate of a point given as a fraction of the picture, from its bottom left corner.
    Vec2 UvAt(Vec2 fraction) const { return uvBottomLeft + (uvTopRight - uvBottomLeft) * fraction; }
};

} // namespace mahjong
