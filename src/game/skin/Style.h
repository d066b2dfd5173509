/// The game's colours and kinds of lettering.
#pragma once

#include "core/Math.h"
#include "engine/text/TextLayout.h"

namespace mahjong::Skin {

namespace Palette {
inline constexpr Color Felt = Color::Hex(0x14543c);
inline constexpr Color Wood = Color::Hex(0x4a2c1a);
inline constexpr Color Paper = Color::Hex(0xf7efdc);
inline constexpr Color Gold = Color::Hex(0xd9a441);
inline constexpr Color Lacquer = Color::Hex(0xa01f18);
inline constexpr Color Ink = Color::Hex(0x22201c);
inline constexpr Color Jade = Color::Hex(0x115c32);     ///< Good news on paper.
inline constexpr Color Faded = Color::Hex(0x654a2c);    ///< Secondary text on paper.
inline constexpr Color Cream = Color::Hex(0xfffaea);    ///< Text on anything dark.
inline constexpr Color Sunlight = Color::Hex(0xffdf7a); ///< Highlights and glows on anything dark.
inline constexpr Color Shade = Color::Hex(0x2a1509);    ///< Outlines.
} // namespace Palette

/// No label shrinks below this.
inline constexpr float SmallestText = 36;
/// A name's glyphs keep at least this share of their width; a name that would need more is cut with an ellipsis.
inline constexpr float NarrowestName = 0.7f;
/// Whatever is tapped answers over a square of this size at least.
inline constexpr float SmallestTarget = 120;

/// Vary one in place: `Skin::Body.Sized(52).Aligned(Align::Left)`.
struct TextStyle {
    Font font = Font::Body;
    float size = 44;
    Color color = Palette::Wood;
    Color outline = Color::Clear(); ///< Unless clear, the text also gets a drop shadow in this colour.
    Align align = Align::Center;

    constexpr TextStyle Sized(float newSize) const { return {font, newSize, color, outline, align}; }
    constexpr TextStyle Colored(Color newColor) const { return {font, size, newColor, outline, align}; }
    constexpr TextStyle Outlined(Color newOutline) const { return {font, size, color, newOutline, align}; }
    constexpr TextStyle Aligned(Align newAlign) const { return {font, size, color, outline, newAlign}; }
};

// On paper and cards.
inline constexpr TextStyle Heading{Font::Title, 56, Palette::Wood};
inline constexpr TextStyle Body{Font::Body, 44, Palette::Wood};
inline constexpr TextStyle Note{Font::Body, 36, Palette::Faded};
inline constexpr TextStyle Number{Font::Heavy, 52, Palette::Lacquer};

// On wood, felt, pictures and the dimmed screen.
inline constexpr TextStyle Banner{Font::Title, 104, Palette::Sunlight, Color::Hex(0x5e1c06)};
inline constexpr TextStyle LightHeading{Font::Title, 64, Palette::Cream, Palette::Shade};
inline constexpr TextStyle LightBody{Font::Body, 44, Palette::Cream, Palette::Shade};
inline constexpr TextStyle LightNote{Font::Body, 36, Palette::Cream, Palette::Shade};
inline constexpr TextStyle LightNumber{Font::Heavy, 56, Palette::Sunlight, Palette::Shade};

} // namespace mahjong::Skin
