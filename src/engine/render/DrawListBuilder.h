/// Flattens a tree of nodes into triangles, in as few draw calls as their order allows.
#pragma once

#include "core/Math.h"
#include "platform/DrawList.h"

namespace mahjong {

class Node;

/// Refills `list`, keeping its size and background, with `node` and all below it. `toPixels` takes the node's own space
/// to the list's pixels, y still up.
void BuildDrawList(const Node& node, const Affine& toPixels, DrawList& list);

/// The same for the whole scene, in a list of `scale` times the screen's size.
void BuildSceneDrawList(DrawList& list, float scale = 1);

} // namespace mahjong
