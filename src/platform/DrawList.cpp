/*
 * Compares size and background before batches, vertices and indices, and stops at the first
 * difference.
 */
#include "platform/DrawList.h"

namespace mahjong {

bool DrawList::Matches(const DrawList& other) const
{
    return width == other.width && height == other.height && background == other.background &&
           batches == other.batches && vertices == other.vertices && indices == other.indices;
}

} // namespace mahjong
