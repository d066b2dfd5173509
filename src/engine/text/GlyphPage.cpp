/*
 * Packs rasterised glyphs into one texture and remembers where each went. A request already on the
 * page gets its stored entry; a new one is rasterised, given room on a shelf and written into the
 * alpha channel. Entries are never removed, and a map keeps its elements in place, so a returned
 * pointer holds as long as the page.
 */
#include "engine/text/GlyphPage.h"

#include <algorithm>

namespace mahjong {

namespace {

/// Clear pixels around a glyph. Its quad takes one of them in, so that the soft edge is not cut off; the other keeps
/// the neighbours from bleeding in.
constexpr int Margin = 2;
// Similar heights share a shelf: 33 to 40 pixels all go on one of 40.
constexpr int ShelfStep = 8;

} // namespace

GlyphPage::GlyphPage(int side) : m_Side(side), m_Texture(Bitmap(side, side, {255, 255, 255, 0})) {}

const PagedGlyph* GlyphPage::FindOrAdd(const Typeface& face, const GlyphRequest& request)
{
    const std::pair key(&face, request);
    if (const auto found = m_Glyphs.find(key); found != m_Glyphs.end())
        return &found->second;

    const GlyphBitmap bitmap = face.Rasterize(request);
    const auto place = Allocate(bitmap.width + 2 * Margin, bitmap.height + 2 * Margin);
    // Nothing is recorded here, so the caller can ask another page for the same glyph.
    if (!place)
        return nullptr;
    Bitmap& pixels = m_Texture.Edit();
    const std::uint8_t* coverage = bitmap.coverage.data();
    for (int y = 0; y < bitmap.height; ++y) {
        Pixel* row = pixels.Row(place->top + Margin + y) + place->left + Margin;
        for (int x = 0; x < bitmap.width; ++x)
            row[x].a = *coverage++;
    }

    const auto em = float(request.pixelsPerEm);
    PagedGlyph& glyph = m_Glyphs[key];
    // Box and texture coordinates both reach one pixel beyond the bitmap: 20 pixels of width take
    // 24 on the page and are drawn as 22.
    glyph.box = {Vec2(bitmap.left - 1, bitmap.top - bitmap.height - 1) / em,
                 Vec2(bitmap.left + bitmap.width + 1, bitmap.top + 1) / em};
    glyph.uvBottomLeft = Vec2(place->left + 1, place->bottom - 1) / float(m_Side);
    glyph.uvTopRight = Vec2(place->right - 1, place->top + 1) / float(m_Side);
    return &glyph;
}

std::optional<PixelBox> GlyphPage::Allocate(int width, int height)
{
    const int shelfHeight = (height + ShelfStep - 1) / ShelfStep * ShelfStep;
    auto shelf = std::ranges::find_if(
        m_Shelves, [&](const Shelf& other) { return other.height == shelfHeight && other.filled + width <= m_Side; });
    if (shelf == m_Shelves.end()) {
        const int top = m_Shelves.empty() ? 0 : m_Shelves.back().top + m_Shelves.back().height;
        if (width > m_Side || top + shelfHeight > m_Side)
            return std::nullopt;
        shelf = m_Shelves.insert(shelf, {top, shelfHeight});
    }
    shelf->filled += width;
    // This ends at the asked height, not the shelf's, since the glyph's lower texture edge is
    // derived from it.
    return PixelBox{shelf->filled - width, shelf->top, shelf->filled, shelf->top + height};
}

} // namespace mahjong
