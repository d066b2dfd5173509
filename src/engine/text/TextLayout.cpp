#include "engine/text/TextLayout.h"

#include "engine/text/FontLibrary.h"
#include "engine/text/RichText.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace mahjong {

namespace {

// Every font gets the same line, in ems, with capitals and Chinese characters in its middle: mixed scripts line up
// and a centred caption looks centred.
constexpr float Ascent = 0.955f;
constexpr float Descent = 0.245f;

/// A box made from a measured size has to hold its text despite rounding.
constexpr float Tolerance = 0.05f;
constexpr float Unlimited = std::numeric_limits<float>::infinity();

/// A glyph before it has a place, at the text's full size.
struct Item {
    PlacedGlyph glyph;
    float advance = 0;
    bool startsCharacter = true;
    bool startsGrapheme = true; ///< Where an ellipsis may cut the text.
    bool mayStartLine = false;
    bool followsJoint = false; ///< Where a word too wide for its box breaks best.
    bool endsLine = false;
};

struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
    float em = 0;
};

struct Block {
    std::vector<Line> lines;
    Vec2 size{0, 0};
    bool splitsWord = false;
};

bool IsControl(char32_t code)
{
    return u_iscntrl(UChar32(code)) && u_charType(UChar32(code)) != U_FORMAT_CHAR;
}

/// What joins the parts of a name, a key or a path, which read best when broken after it.
bool IsJoint(char32_t code)
{
    return u_charType(UChar32(code)) == U_CONNECTOR_PUNCTUATION || code == '.' || code == '/';
}

std::vector<Item> Shape(std::string_view text, const TextSettings& settings)
{
    FontLibrary& fonts = FontLibrary::Instance();
    const std::vector<StyledCharacter> characters = ReadRichText(text, settings.richText);
    std::u32string codes;
    std::vector<const Typeface*> faces;
    for (const StyledCharacter& character : characters) {
        const Font font = character.style.bold && settings.font == Font::Body ? Font::Heavy : settings.font;
        codes += IsControl(character.code) ? U' ' : character.code;
        faces.push_back(&fonts.FaceFor(font, codes.back()));
    }
    const std::vector<bool> breaks = settings.wrap ? fonts.LineBreaks(codes) : std::vector<bool>(codes.size());
    const std::vector<bool> graphemes =
        settings.ellipsis ? fonts.GraphemeStarts(codes) : std::vector<bool>(codes.size(), true);

    std::vector<Item> items;
    items.reserve(codes.size());
    for (std::size_t begin = 0, end = 0; begin < codes.size(); begin = end) {
        const MarkupStyle& style = characters[begin].style;
        while (end < codes.size() && faces[end] == faces[begin] && characters[end].style == style)
            ++end;
        const float size = style.size.value_or(settings.size);
        for (const ShapedGlyph& shaped : faces[begin]->Shape(std::span(codes).subspan(begin, end - begin))) {
            const std::size_t at = begin + shaped.cluster;
            const StyledCharacter& character = characters[at];
            const bool starts = items.empty() || items.back().glyph.offset != character.offset;
            const bool hasWidth = character.code == '\t' || !IsControl(character.code);
            const bool blank = starts && u_isUWhiteSpace(UChar32(codes[at]));
            const PlacedGlyph glyph{faces[begin],         shaped.index, character.offset,
                                    shaped.offset * size, {},           size,
                                    style.color,          style.italic, blank};
            items.push_back({glyph, hasWidth ? shaped.advance * size : 0, starts, starts && graphemes[at],
                             starts && breaks[at], starts && at > 0 && IsJoint(codes[at - 1]),
                             starts && character.code == '\n'});
        }
    }
    return items;
}

/// Where the line that starts at `begin` ends. Blanks hang over the edge instead of starting a line.
std::size_t EndOfLine(std::span<const Item> items, std::size_t begin, float width, bool& splitsWord)
{
    std::size_t lastBreak = begin;
    std::size_t lastJoint = begin;
    float x = 0;
    for (std::size_t i = begin; i < items.size(); ++i) {
        const Item& item = items[i];
        if (item.endsLine)
            return i + 1;
        if (item.mayStartLine)
            lastBreak = i;
        if (item.followsJoint)
            lastJoint = i;
        x += item.advance;
        if (x > width + Tolerance && i > begin && item.startsCharacter && !item.glyph.blank) {
            splitsWord |= lastBreak == begin;
            if (lastBreak > begin)
                return lastBreak;
            return lastJoint > begin ? lastJoint : i;
        }
    }
    return items.size();
}

Block BreakLines(std::span<const Item> items, const TextSettings& settings, float width)
{
    Block block;
    for (std::size_t begin = 0; begin < items.size(); begin = block.lines.back().end) {
        Line line{begin, EndOfLine(items, begin, settings.wrap ? width : Unlimited, block.splitsWord)};
        float x = 0;
        for (const Item& item : items.subspan(begin, line.end - begin)) {
            x += item.advance;
            line.em = std::max(line.em, item.glyph.size);
            if (!item.glyph.blank)
                line.width = x;
        }
        block.lines.push_back(line);
    }
    if (!items.empty() && items.back().endsLine)
        block.lines.push_back({items.size(), items.size(), 0, settings.size});
    for (const Line& line : block.lines) {
        block.size.x = std::max(block.size.x, line.width);
        block.size.y += line.em * (Ascent + Descent) * (&line == &block.lines.back() ? 1 : settings.lineSpacing);
    }
    return block;
}

/// The largest whole size at which the text stays inside the box without breaking a word.
float FittingSize(std::span<const Item> items, const TextSettings& settings, Vec2 box)
{
    const auto fits = [&](float size) {
        const Vec2 room = box * (settings.size / size);
        const Block block = BreakLines(items, settings, room.x);
        return !block.splitsWord && block.size.x <= room.x + Tolerance && block.size.y <= room.y + Tolerance;
    };
    if (!settings.smallestSize || fits(settings.size))
        return settings.size;
    float low = std::min(std::max(*settings.smallestSize, 1.0f), settings.size);
    for (float high = settings.size; high - low > 1;) {
        const float middle = std::round((low + high) / 2);
        (fits(middle) ? low : high) = middle;
    }
    return low;
}

/// The ellipsis, drawn in the style of the glyph before it and standing at `offset` of the source text.
std::vector<Item> EllipsisAfter(const Item& before, std::size_t offset, const TextSettings& settings)
{
    TextSettings plain = settings;
    plain.richText = false;
    plain.ellipsis = false;
    std::vector<Item> dots = Shape("\u2026", plain);
    for (Item& dot : dots) {
        const float scale = before.glyph.size / settings.size;
        dot.advance *= scale;
        dot.glyph.origin = dot.glyph.origin * scale;
        dot.glyph.size = before.glyph.size;
        dot.glyph.offset = offset;
        dot.glyph.color = before.glyph.color;
        dot.glyph.italic = before.glyph.italic;
    }
    return dots;
}

/// Each line wider than `width` keeps the whole grapheme clusters that fit with an ellipsis after them. True when
/// any line was cut.
bool CutToFit(std::vector<Item>& items, const Block& block, const TextSettings& settings, float width)
{
    std::vector<Item> kept;
    bool isCut = false;
    for (const Line& line : block.lines) {
        const auto whole = std::span(items).subspan(line.begin, line.end - line.begin);
        if (line.width <= width + Tolerance || whole.empty()) {
            kept.insert(kept.end(), whole.begin(), whole.end());
            continue;
        }
        const bool endsLine = whole.back().endsLine;
        const std::span shown = whole.first(whole.size() - (endsLine ? 1 : 0));

        // The ellipsis takes the style of what it follows; it is measured in the style of the line's first glyph,
        // which differs only in a text of mixed sizes.
        const float dotsWidth = [&] {
            float sum = 0;
            for (const Item& dot : EllipsisAfter(shown.front(), 0, settings))
                sum += dot.advance;
            return sum;
        }();
        std::size_t end = 0; // Of what is kept, within the line.
        float x = 0;
        float ink = 0; // Of the graphemes before the i-th item, without the blanks that end them.
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (i > 0 && shown[i].startsGrapheme) {
                if (ink + dotsWidth > width + Tolerance)
                    break;
                end = i;
            }
            x += shown[i].advance;
            if (!shown[i].glyph.blank)
                ink = x;
        }
        while (end > 0 && shown[end - 1].glyph.blank)
            --end;
        kept.insert(kept.end(), shown.begin(), shown.begin() + std::ptrdiff_t(end));
        const Item& before = end > 0 ? shown[end - 1] : shown.front();
        const std::vector<Item> dots = EllipsisAfter(before, shown[end].glyph.offset, settings);
        kept.insert(kept.end(), dots.begin(), dots.end());
        if (endsLine)
            kept.push_back(whole.back());
        isCut = true;
    }
    items = std::move(kept);
    return isCut;
}

} // namespace

std::vector<Rect> TextLayout::BoxesOf(std::size_t begin, std::size_t end) const
{
    std::vector<Rect> boxes;
    for (const TextLine& line : lines) {
        bool started = false;
        for (const PlacedGlyph& glyph : GlyphsOf(line)) {
            if (glyph.blank || glyph.offset < begin || glyph.offset >= end)
                continue;
            if (!std::exchange(started, true))
                boxes.push_back(glyph.cell);
            boxes.back().max.x = glyph.cell.max.x;
        }
    }
    return boxes;
}

TextLayout LayOutText(std::string_view text, const TextSettings& settings, const Rect& box)
{
    if (!(settings.size > 0))
        return {};
    std::vector<Item> items = Shape(text, settings);
    TextLayout layout{.fontSize = FittingSize(items, settings, box.Size())};
    const float scale = layout.fontSize / settings.size;
    const float room = box.Width() / scale;
    const float narrowest = std::clamp(settings.narrowest, 0.0f, 1.0f);
    Block block = BreakLines(items, settings, room);
    if (settings.ellipsis && narrowest > 0 && block.size.x * narrowest > room + Tolerance) {
        layout.isCut = CutToFit(items, block, settings, room / narrowest);
        block = BreakLines(items, settings, room);
    }
    if (narrowest < 1 && block.size.x > room + Tolerance)
        layout.narrowing = std::clamp(room / block.size.x, narrowest, 1.0f);
    const Vec2 stretch(scale * layout.narrowing, scale);
    layout.size = block.size * stretch;
    layout.glyphs.reserve(items.size());

    const Vec2 before = SpareRoomBefore(settings.align);
    float top = box.max.y - (box.Height() - layout.size.y) * before.y;
    for (const Line& line : block.lines) {
        const float baseline = top - line.em * scale * Ascent;
        const float bottom = baseline - line.em * scale * Descent;
        float x = box.min.x + (box.Width() - line.width * stretch.x) * before.x;
        const std::size_t offset = line.begin < items.size() ? items[line.begin].glyph.offset : text.size();
        layout.lines.push_back(
            {line.begin, line.end - line.begin, offset, {{x, bottom}, {x + line.width * stretch.x, top}}});
        for (const Item& item : std::span(items).subspan(line.begin, line.end - line.begin)) {
            PlacedGlyph& glyph = layout.glyphs.emplace_back(item.glyph);
            glyph.origin = Vec2(x, baseline) + glyph.origin * stretch;
            glyph.cell = {{x, bottom}, {x + item.advance * stretch.x, top}};
            glyph.size *= scale;
            x = glyph.cell.max.x;
        }
        top -= (top - bottom) * settings.lineSpacing;
    }
    return layout;
}

Vec2 MeasureText(std::string_view text, const TextSettings& settings, std::optional<float> width)
{
    return BreakLines(Shape(text, settings), settings, width.value_or(Unlimited)).size;
}

} // namespace mahjong
