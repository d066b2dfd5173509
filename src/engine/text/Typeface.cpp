#include "engine/text/Typeface.h"

#include "core/Log.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include <algorithm>
#include <array>

namespace mahjong {

namespace {

constexpr FT_Matrix Slant{0x10000, 0x3600, 0, 0x10000}; // Twelve degrees, in 16.16 fixed point.
constexpr int UnitsPerQuarterPixel = 16;

/// Figures stand as tall as capitals, and every letter keeps a glyph of its own for the caret to stop at.
constexpr std::array<hb_feature_t, 2> Features{{
    {HB_TAG('l', 'n', 'u', 'm'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
}};

GlyphBitmap CopyOf(const FT_BitmapGlyphRec& glyph)
{
    const FT_Bitmap& source = glyph.bitmap;
    GlyphBitmap bitmap{glyph.left, glyph.top, int(source.width), int(source.rows)};
    bitmap.coverage.reserve(std::size_t(source.width) * source.rows);
    for (int row = 0; row < bitmap.height; ++row) {
        const std::uint8_t* first = source.buffer + std::ptrdiff_t(row) * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), first, first + bitmap.width);
    }
    return bitmap;
}

} // namespace

struct Typeface::Handles {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    hb_font_t* font = nullptr;
    hb_buffer_t* buffer = hb_buffer_create();

    ~Handles()
    {
        hb_buffer_destroy(buffer);
        hb_font_destroy(font);
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }
};

Typeface::Typeface(const std::filesystem::path& file, int index) : m_Handles(std::make_unique<Handles>())
{
    Handles& own = *m_Handles;
    if (FT_Init_FreeType(&own.library) || FT_Stroker_New(own.library, &own.stroker) ||
        FT_New_Face(own.library, file.c_str(), index, &own.face)) {
        own.face = nullptr;
        Log::Error("The font " + file.string() + " can't be read.");
        return;
    }
    hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* face = hb_face_create(blob, unsigned(index));
    own.font = hb_font_create(face);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
}

Typeface::~Typeface() = default;

bool Typeface::Has(char32_t code) const
{
    hb_codepoint_t glyph = 0;
    return m_Handles->font && hb_font_get_nominal_glyph(m_Handles->font, code, &glyph);
}

std::vector<ShapedGlyph> Typeface::Shape(std::span<const char32_t> run) const
{
    const Handles& own = *m_Handles;
    if (!own.font)
        return {};
    hb_buffer_clear_contents(own.buffer);
    hb_buffer_set_content_type(own.buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
    for (unsigned i = 0; i < run.size(); ++i)
        hb_buffer_add(own.buffer, run[i], i);
    hb_buffer_set_direction(own.buffer, HB_DIRECTION_LTR);
    hb_buffer_set_language(own.buffer, hb_language_from_string("und", -1));
    hb_buffer_guess_segment_properties(own.buffer);
    hb_shape(own.font, own.buffer, Features.data(), Features.size());

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(own.buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(own.buffer, nullptr);
    const float em = own.face->units_per_EM;
    std::vector<ShapedGlyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        glyphs[i] = {infos[i].codepoint, infos[i].cluster, float(places[i].x_advance) / em,
                     Vec2(places[i].x_offset, places[i].y_offset) / em};
    }
    return glyphs;
}

GlyphBitmap Typeface::Rasterize(const GlyphRequest& request) const
{
    const Handles& own = *m_Handles;
    FT_Glyph glyph = nullptr;
    if (!own.face || FT_Set_Pixel_Sizes(own.face, 0, FT_UInt(request.pixelsPerEm)) ||
        FT_Load_Glyph(own.face, request.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
        FT_Get_Glyph(own.face->glyph, &glyph))
        return {};
    if (request.slanted)
        FT_Glyph_Transform(glyph, &Slant, nullptr);
    if (request.strokeQuarters > 0) {
        FT_Stroker_Set(own.stroker, request.strokeQuarters * UnitsPerQuarterPixel, FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&glyph, own.stroker, false, true);
    }
    GlyphBitmap bitmap;
    if (!FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true))
        bitmap = CopyOf(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    FT_Done_Glyph(glyph);
    return bitmap;
}

} // namespace mahjong
