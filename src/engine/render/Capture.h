/// Pictures of the scene as it is now. They need no window, and look the same with one or without.
#pragma once

#include "platform/Bitmap.h"

#include <filesystem>

namespace mahjong {

class Node;

/// The whole screen, at `scale` times its resolution.
Bitmap CaptureScreen(float scale = 1);

/// A node's rectangle with only that node and those below it, on a transparent ground. `scale` is in pixels for each of
/// the node's own units. Wrap the result in a `DynamicTexture` to draw with it.
Bitmap CaptureNode(const Node& node, float scale = 1);

/// Writes the screen as a PNG at the end of this frame. A failure is logged.
void SaveScreenshot(std::filesystem::path file, float scale = 1);

} // namespace mahjong
