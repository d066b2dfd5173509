/// One font file: which characters it has, how a run of them is shaped, and what a glyph looks like at a given size.
#pragma once

#include "core/Math.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

namespace mahjong {

/// Lengths are in ems, so one shaping serves every size.
struct ShapedGlyph {
    std::uint32_t index = 0; ///< In the font file.
    std::size_t cluster = 0; ///< Of its first character within the run.
    float advance = 0;
    Vec2 offset{0, 0};
};

struct GlyphRequest {
    std::uint32_t index = 0;
    int pixelsPerEm = 0;
    int strokeQuarters = 0; ///< How far the shape is grown on every side, in quarters of a pixel.
    bool slanted = false;

    auto operator<=>(const GlyphRequest&) const = default;
};

struct GlyphBitmap {
    int left = 0; ///< From the pen to the first column.
    int top = 0;  ///< From the baseline up to the first row.
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage; ///< Row by row from the top.
};

class Typeface {
public:
    /// `index` picks a face out of a collection. A file that can't be read is logged and has no characters.
    explicit Typeface(const std::filesystem::path& file, int index = 0);
    ~Typeface();

    bool Has(char32_t code) const;
    std::vector<ShapedGlyph> Shape(std::span<const char32_t> run) const;
    GlyphBitmap Rasterize(const GlyphRequest& request) const;

private:
    struct Handles;
    std::unique_ptr<Handles> m_Handles;
};

} // namespace mahjong
