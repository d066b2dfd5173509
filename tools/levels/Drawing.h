/// Layouts drawn as text; assets/levels/README.md explains the notation.
#pragma once

#include "Layer.h"

#include <istream>
#include <string>
#include <vector>

namespace mahjong::levels {

struct Drawing {
    std::string name;
    std::vector<std::string> rows; ///< Top row first.

    /// The layers, bottom first, centred on the origin. Throws when tiles overlap or the drawing is too large.
    std::vector<Layer> Layers() const;

    /// The drawing with each choice of its optional rows.
    std::vector<Drawing> Variants() const;
};

std::vector<Drawing> ReadDrawings(std::istream& text);

} // namespace mahjong::levels
