/// Read-outs, marks and containers.
#pragma once

#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "game/skin/Basics.h"

namespace mahjong::Skin {

/// A red dot that beats, usually on its parent's top right corner. Its halo is its only child, "effect".
Image& AddRedDot(Node& parent, std::string name, const Place& place = {Anchor::TopRight, -22, -22});

/// A count on a red or green plate, which widens with its text. Show and hide `plate`.
struct Badge {
    Node& plate;
    Text& label;
};
Badge AddBadge(Node& parent, std::string name, std::string_view text, const Place& place = {Anchor::TopRight, -16, -16},
               std::string_view sprite = "skin/badge");

/// A dark capsule, usually 320 x 72, with light text and maybe an icon: a countdown, a score. Show and hide `plate`.
Badge AddPill(Node& parent, std::string name, std::string_view icon, std::string_view text, const Place& place);

/// Usually 640 x 60, and empty. For a read-out put a `LightNote` label on its `Owner()`.
Slider& AddProgressBar(Node& parent, std::string name, const Place& place, std::string_view fill = "skin/bar_fill");

/// Usually 680 x 120.
InputField& AddInputBox(Node& parent, std::string name, std::string_view placeholder, const Place& place);

/// Scrolls vertically. Add rows to its `Content()`: they are stacked from the top, `spacing` apart.
ScrollView& AddScrollList(Node& parent, std::string name, const Place& place, float spacing = 16);
/// The same for cells of one size, as many to a row as fit.
ScrollView& AddScrollGrid(Node& parent, std::string name, const Place& place, Vec2 cellSize, Vec2 spacing = {24, 24});

/// A player's picture in a brass frame, usually 200 across. Returns the picture, whose child the frame is.
Image& AddPortrait(Node& parent, std::string name, const Place& place);

/// A jade frame around its parent with a tick on one corner.
Image& AddSelection(Node& parent, std::string name);

/// A shade over its parent, a card or a portrait, with a padlock on it.
Node& AddLockCover(Node& parent, std::string name);

} // namespace mahjong::Skin
