/// Many levels on one page, for judging the families by eye.
#pragma once

#include "Shelf.h"

namespace mahjong::levels {

/// An SVG picture of `count` levels from the id `first` on.
std::string ContactSheet(const Folder& levels, int first, int count);

} // namespace mahjong::levels
