/// The plain dark look that the testers' tools share. Their canvas is half the game's in each direction, which is the
/// scale that the sizes in the pages' mark-up assume.
#pragma once

#include "engine/scene/Node.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"

#include <string>

namespace mahjong::DebuggerLook {

inline constexpr Vec2 ReferenceSize{540, 960};
inline constexpr float Gap = 10;
inline constexpr float PanelWidth = ReferenceSize.x - 2 * Gap;
inline constexpr float ControlHeight = 38;
inline constexpr float FontSize = 16;

inline constexpr Color Backdrop = Color::Hex(0x0c0f12);
inline constexpr Color Accent = Color::Hex(0x24566b);
inline constexpr Color Ink = Color::Hex(0xf2f4f5);
inline constexpr Color DimInk = Color::Hex(0xa9b4bb);
inline constexpr Color WarningInk = Color::Hex(0xffd75e);
inline constexpr Color ErrorInk = Color::Hex(0xff8577);

/// Both lie over the game and its banner, and under full-screen ads.
enum class Layer { Debugger = 20100, Console };

/// Makes a top-level node a canvas.
void AddCanvas(Node& root, Layer layer);

/// A rounded rectangle of the node's size.
Image& AddPlate(Node& node, Color color);

/// The text, or its first `longest` characters and an ellipsis.
std::string Shortened(std::string_view text, std::size_t longest);

/// Builds the template of that path on a top-level node that outlives scene loads. Null when there is no such template.
Node* LoadPersistent(std::string_view path, std::string name);

} // namespace mahjong::DebuggerLook
