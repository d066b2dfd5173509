/// Placing, labels and pictures: what the rest of the kit is made of.
#pragma once

#include "engine/scene/Node.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "game/skin/Style.h"

#include <string>
#include <string_view>

namespace mahjong::Skin {

/// Where a thing's centre goes, with y up, and its size: `{x, y, width, height}` from the parent's centre, or
/// `{Anchor::Top, x, y, width, height}` from another of its points. Leave the size out to get the thing's usual one, or
/// the height alone to keep its proportions.
struct Place {
    Place() = default;
    Place(float x, float y, float width = 0, float height = 0) : offset(x, y), size(width, height) {}
    Place(Vec2 from, float x, float y, float width = 0, float height = 0)
        : anchor(from), offset(x, y), size(width, height)
    {
    }

    /// This place with what it leaves open of its size filled in.
    Place OrSized(Vec2 usual) const;

    Vec2 anchor = Anchor::Center;
    Vec2 offset{0, 0};
    Vec2 size{0, 0};
};

/// An empty node to group things under. Without a size it fills its parent.
Node& AddGroup(Node& parent, std::string name, const Place& place = {});

/// Wraps within its place, and shrinks as far as `SmallestText` to stay inside. Without a size it is one line as wide
/// as the parent.
Text& AddLabel(Node& parent, std::string name, std::string_view text, const TextStyle& style, const Place& place = {});

/// A player's or an opponent's name, shown as it was typed: plain text on one line that shrinks to `SmallestText`,
/// then narrows as far as `NarrowestName`, and past that keeps what fits and ends in an ellipsis.
Text& AddNameLabel(Node& parent, std::string name, const TextStyle& style, const Place& place);

/// A name as a name label shows it: a line break of any kind (a CR LF as one), which only a store made by hand can
/// hold, shows as a blank.
std::string OneLineName(std::string_view name);

/// For a label that was made elsewhere, such as one with links, or that changes its looks.
Text& ApplyStyle(Text& label, const TextStyle& style);

/// A sliced sprite fills its place; any other keeps its proportions inside it, as does one that is set later. With an
/// empty sprite name it is a plain white rectangle until then.
Image& AddPicture(Node& parent, std::string name, std::string_view sprite, const Place& place = {});

/// A picture that covers its parent, cropped to keep its proportions.
Image& AddBackdrop(Node& parent, std::string name, std::string_view sprite);

/// A sliced sprite to put things on: "skin/card", "skin/inset", "skin/plaque". Without a size it fills its parent.
Node& AddPanel(Node& parent, std::string name, std::string_view sprite, const Place& place = {});

/// An icon and one line of text that stay centred together, whatever the text becomes and whether or not the icon is
/// shown. The icon is as high as the place; its sprite name may be empty.
Text& AddIconLabel(Node& parent, std::string name, std::string_view icon, std::string_view text, const TextStyle& style,
                   const Place& place);

/// The label and the icon of a button, pill or icon label, to change them later. They throw when there is none.
Text& CaptionOf(const Component& widget);
Image& IconOf(const Component& widget);

} // namespace mahjong::Skin
