/*
 * Loads one font file into both FreeType, which draws glyphs, and HarfBuzz, which shapes runs.
 * Shaping gives glyph indices that rasterizing takes back, so both libraries must open the same
 * face of the same file. If loading fails, the font and face stay null and every query gives an
 * empty result. The const methods change a shared buffer, stroker and face size, so two threads
 * can't use one typeface at once.
 */
#include "engine/text/Typeface.h"

#include "core/Log.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include <algorithm>
#include <array>
#include <numbers>
#include <utility>

namespace mahjong {

namespace {

constexpr FT_Matrix Slant{0x10000, 0x3600, 0, 0x10000}; // Twelve degrees, in 16.16 fixed point.
constexpr int UnitsPerQuarterPixel = 16;

/// Figures stand as tall as capitals, and every letter keeps a glyph of its own for the caret to stop at.
constexpr std::array<hb_feature_t, 2> Features{{
    {HB_TAG('l', 'n', 'u', 'm'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
}};

GlyphBitmap Render(FT_Glyph shape)
{
    FT_Glyph rendered = shape;
    // Without the destroy flag the source glyph stays the caller's, which may still stroke it. A
    // glyph that already is a bitmap comes back as the same pointer and must not be freed here.
    if (FT_Glyph_To_Bitmap(&rendered, FT_RENDER_MODE_NORMAL, nullptr, false) || rendered == shape)
        return {};
    const FT_BitmapGlyphRec& glyph = *reinterpret_cast<FT_BitmapGlyph>(rendered);
    const FT_Bitmap& source = glyph.bitmap;
    GlyphBitmap bitmap{glyph.left, glyph.top, int(source.width), int(source.rows)};
    bitmap.coverage.reserve(std::size_t(source.width) * source.rows);
    for (int row = 0; row < bitmap.height; ++row) {
        const std::uint8_t* first = source.buffer + std::ptrdiff_t(row) * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), first, first + bitmap.width);
    }
    FT_Done_Glyph(rendered);
    return bitmap;
}

/// A stroke wider than a round counter turns it inside out and leaves a hole. This inks every pixel that is surely
/// within the stroke's radius of the plain shape, by a two-pass distance estimate that never comes out too short.
void FillHoles(GlyphBitmap& stroked, const GlyphBitmap& plain, float radius)
{
    const int stride = stroked.width + 2;
    // The one-cell border lets the passes read neighbours without bounds checks. Cells start at
    // the radius, above the limit for inking, so those that no seed comes near stay uninked.
    std::vector<float> field(std::size_t(stride) * std::size_t(stroked.height + 2), radius);
    float* const distance = field.data() + stride + 1;
    const int right = plain.left - stroked.left;
    // Tops count upwards but rows downwards, hence the swapped order: with tops of 12 and 10,
    // plain row 0 lies on stroked row 2.
    const int down = stroked.top - plain.top;
    for (int y = std::max(-down, 0); y < std::min(plain.height, stroked.height - down); ++y) {
        for (int x = std::max(-right, 0); x < std::min(plain.width, stroked.width - right); ++x) {
            if (plain.coverage[y * plain.width + x] >= 128)
                distance[(y + down) * stride + x + right] = 0;
        }
    }
    // The first pass carries distances right and down, the second left and up. Two pixels across
    // and one down cost 1 + 1.41 = 2.41 against a true 2.24, so the estimate errs on the long
    // side.
    for (const int step : {1, -1}) {
        for (int y = step > 0 ? 0 : stroked.height - 1; y >= 0 && y < stroked.height; y += step) {
            for (int x = step > 0 ? 0 : stroked.width - 1; x >= 0 && x < stroked.width; x += step) {
                float* const here = distance + y * stride + x;
                const float* const before = here - step * stride;
                const float straight = std::min(here[-step], *before) + 1;
                const float diagonal = std::min(before[-1], before[1]) + std::numbers::sqrt2_v<float>;
                *here = std::min(*here, std::min(straight, diagonal));
                // A pixel reaches half a pixel past its centre, so a radius of 3 inks centres up
                // to 2.5 away.
                if (*here <= radius - 0.5f)
                    stroked.coverage[y * stroked.width + x] = 255;
            }
        }
    }
}

} // namespace

struct Typeface::Handles {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    hb_font_t* font = nullptr;
    hb_buffer_t* buffer = hb_buffer_create();

    // The stroker goes before the library that it was made with. FT_Done_FreeType also closes the
    // face, which is why that isn't released separately.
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
    // The font keeps its own reference to the face, and the face to the blob, so the local ones
    // can go.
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
    // A fixed language keeps the guess below from taking the process's locale, which could change
    // the shaping. Only the script is left to guess.
    hb_buffer_set_language(own.buffer, hb_language_from_string("und", -1));
    hb_buffer_guess_segment_properties(own.buffer);
    hb_shape(own.font, own.buffer, Features.data(), Features.size());

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(own.buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(own.buffer, nullptr);
    const float em = own.face->units_per_EM;
    std::vector<ShapedGlyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, `codepoint` holds a glyph index. Positions are in font units, the default
        // scale, so an advance of 1024 in a face of 2048 units is 0.5 em.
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
    // Slanting comes before stroking, so that the stroke isn't skewed along with the shape.
    if (request.slanted)
        FT_Glyph_Transform(glyph, &Slant, nullptr);
    GlyphBitmap bitmap = Render(glyph);
    if (request.strokeQuarters > 0) {
        FT_Stroker_Set(own.stroker, request.strokeQuarters * UnitsPerQuarterPixel, FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // This replaces the glyph with its outer border and frees the old one, so the plain bitmap
        // has to be rendered before it.
        FT_Glyph_StrokeBorder(&glyph, own.stroker, false, true);
        const GlyphBitmap plain = std::exchange(bitmap, Render(glyph));
        FillHoles(bitmap, plain, float(request.strokeQuarters) / 4);
    }
    FT_Done_Glyph(glyph);
    return bitmap;
}

} // namespace mahjong
