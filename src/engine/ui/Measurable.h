/// What a component implements to tell a `ContentSizeFitter` how large its content is.
#pragma once

#include "core/Math.h"

#include <optional>

namespace mahjong {

class Measurable {
public:
    /// With a width, the content is wrapped to it where it can be.
    virtual Vec2 PreferredSize(std::optional<float> width) = 0;

protected:
    ~Measurable() = default;
};

} // namespace mahjong
