/// What a panel starts with: a dialog's frame, a bare dimmed screen, or a full page.
#pragma once

#include "foundation/panels/UIBase.h"
#include "game/skin/Basics.h"

namespace mahjong::Skin {

/// How much of a dialog's size its frame takes, the ribbon included. Keep what is on the paper inside these.
inline constexpr Insets DialogMargins{.left = 90, .bottom = 100, .right = 90, .top = 130};
inline constexpr float TopBarHeight = 180;

/// Paper in a wooden frame, up to 1000 x 1700, over the dimmed screen. Makes the panel a dialog that pops in (set
/// `UiType` and `ShowType` afterwards for anything else) and returns its `m_Content`. An empty title gives no ribbon.
Node& AddDialog(UIBase& panel, Vec2 size, std::string_view title = {});

/// The same without a frame, and darker, for rewards and results. Its `m_Content` is 1080 x 1920 and fades in.
Node& AddStage(UIBase& panel);

/// A full screen that takes every tap, on the `UI` layer. Returns its `m_Content`, which fills the safe area: anchor
/// things to its edges, since it is up to 2520 high or 1440 wide. The background is the root's child "background".
Node& AddPage(UIBase& panel, std::string_view background);

/// Darkens its parent and takes every tap. Dialogs and stages have one: their root's child "dim".
Image& AddDim(Node& parent, std::string name, float alpha);

/// A red ribbon with a title on it, 170 high. Returns the title.
Text& AddRibbon(Node& parent, std::string name, std::string_view title, const Place& place);
/// The same across the top edge of a dialog, for a title that the code sets.
Text& AddTitle(Node& dialog, std::string name, std::string_view title = {});
/// The ribbon of a panel's title; null for a panel without one.
const Node* RibbonOf(const UIBase& panel);

/// A wooden beam along the top of a page. Put its buttons at `{Anchor::Left, 95, 8}` and `{Anchor::Right, -95, 8}`.
Node& AddTopBar(Node& page, std::string_view title = {});

/// A speech bubble whose tail points down, or up, `tailX` from its centre.
enum class Tail { Down, Up };
Node& AddBubble(Node& parent, std::string name, const Place& place, Tail tail = Tail::Down, float tailX = 0);

} // namespace mahjong::Skin
