/// Where the glyphs of a text go inside a box: shaping, line breaking, best fit and alignment. Nothing here depends on
/// the screen's resolution, so a label breaks at the same words in every window.
#pragma once

#include "core/Math.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace mahjong {

class Typeface;

/// Characters that a font lacks, Chinese among them, come from the fallback font.
enum class Font {
    Body,  ///< A bold humanist sans, for everything that has to be read.
    Heavy, ///< Its black weight: numbers, buttons, and what <b> gives.
    Title, ///< A sturdy serif for headings.
};

/// A place in a rectangle, row by row from the top.
enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// How much of the spare room lies to the left of and above what is aligned: 0, 0.5 or 1 on each axis.
inline Vec2 SpareRoomBefore(Align align)
{
    return Vec2(int(align) % 3, int(align) / 3) * 0.5f;
}

struct TextSettings {
    Font font = Font::Body;
    float size = 40;       ///< The em, in canvas units. A line is 1.2 em high.
    float lineSpacing = 1; ///< Multiplies the distance between lines.
    Align align = Align::Center;
    bool wrap = true;
    bool richText = true;
    std::optional<float> smallestSize; ///< Best fit: the text shrinks from `size` as far as this to stay in its box.
    /// A line still too wide for the box at the smallest size, as one that doesn't wrap can be, then narrows its glyphs
    /// as far as this share of their width, keeping their height. 1 never narrows them.
    float narrowest = 1;
    /// A line still too wide once it is as narrow as it may be keeps the whole grapheme clusters that fit, and ends in
    /// an ellipsis in place of the rest.
    bool ellipsis = false;

    bool operator==(const TextSettings&) const = default;
};

struct PlacedGlyph {
    const Typeface* face = nullptr;
    std::uint32_t index = 0;
    std::size_t offset = 0; ///< Of its character's first byte in the source text, mark-up included.
    Vec2 origin{0, 0};      ///< Where it is drawn from, on the baseline.
    Rect cell;              ///< As wide as its advance and as high as its line.
    float size = 0;
    std::optional<Color> color; ///< From the mark-up.
    bool italic = false;
    bool blank = false; ///< White space takes room but is not drawn.
};

struct TextLine {
    std::size_t firstGlyph = 0;
    std::size_t glyphCount = 0; ///< With the blanks or the line feed that end it.
    std::size_t offset = 0;     ///< Where it starts in the source text.
    Rect box;                   ///< Without the blanks that end it.
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs; ///< In the order of the text.
    std::vector<TextLine> lines;     ///< None for an empty text.
    Vec2 size{0, 0};                 ///< Of the block of lines.
    float fontSize = 0;              ///< After best fit.
    float narrowing = 1;             ///< The share of their width that the glyphs keep, after best fit.
    bool isCut = false;              ///< An ellipsis stands for some of the text (`TextSettings::ellipsis`).

    std::span<const PlacedGlyph> GlyphsOf(const TextLine& line) const
    {
        return std::span(glyphs).subspan(line.firstGlyph, line.glyphCount);
    }

    /// What the source bytes from `begin` up to `end` cover: one box for each line that they are on.
    std::vector<Rect> BoxesOf(std::size_t begin, std::size_t end) const;
};

/// Text that doesn't fit runs over the box's edges. A word wider than the box is broken after an underscore, a dot or a
/// slash if it has one there, and anywhere otherwise.
TextLayout LayOutText(std::string_view text, const TextSettings& settings, const Rect& box);

/// The room that the text needs at its full size when wrapped to `width`, or not wrapped at all.
Vec2 MeasureText(std::string_view text, const TextSettings& settings, std::optional<float> width = std::nullopt);

} // namespace mahjong
