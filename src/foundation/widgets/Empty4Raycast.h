/// An invisible area that takes pointer hits.
#pragma once

#include "engine/ui/Image.h"

namespace mahjong {

using Empty4Raycast = HitArea;

} // namespace mahjong
