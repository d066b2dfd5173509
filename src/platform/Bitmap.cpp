/*
 * Reads and writes PNG files and does the arithmetic on pixels and boxes. A bitmap keeps its
 * pixels as one block of 8-bit RGBA rows without gaps, so libpng can fill or read the whole
 * picture through `Row(0)`. Loading and halving both take that block, cleared, from the sized
 * constructor and then write over it.
 */
#include "platform/Bitmap.h"

#include <fmt/format.h>
#include <png.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <sys/mman.h>

namespace mahjong {
namespace {

// Applies to width and height alike. A picture at the limit on both sides takes 16384 * 16384 * 4
// bytes, which is 1 GiB.
constexpr png_uint_32 LongestSide = 16384;

// Rounds to the nearest step, so 0.5 becomes 128. NaN fails the comparison and gives 0.
std::uint8_t ToByte(float component)
{
    return component > 0 ? std::uint8_t(std::min(component, 1.0f) * 255 + 0.5f) : 0;
}

// Weights each colour by its alpha. One opaque pixel with red 200 among three clear ones gives
// (200 * 255 + 127) / 255 = 200, and alpha (255 + 2) / 4 = 64. With equal weights the plain mean
// does, and that branch also keeps a total alpha of 0 from becoming a divisor.
Pixel Average(Pixel p, Pixel q, Pixel r, Pixel s)
{
    const unsigned alpha = p.a + q.a + r.a + s.a;
    const bool isEven = alpha == 0 || alpha == 4 * 255;
    const auto mix = [&](std::uint8_t Pixel::*c) {
        if (isEven)
            return std::uint8_t((p.*c + q.*c + r.*c + s.*c + 2) / 4);
        return std::uint8_t((p.*c * p.a + q.*c * q.a + r.*c * r.a + s.*c * s.a + alpha / 2) / alpha);
    };
    return {mix(&Pixel::r), mix(&Pixel::g), mix(&Pixel::b), std::uint8_t((alpha + 2) / 4)};
}

/// Asks for large pages: touching an atlas page's memory 4 KB at a time takes about as long as decoding it.
std::vector<Pixel> Filled(std::size_t count, Pixel fill)
{
    constexpr std::size_t LargePage = 2 << 20;
    std::vector<Pixel> pixels;
    pixels.reserve(count);
    // The advice has to come between `reserve` and `resize`, before the memory is first touched.
    // `std::align` moves `start` up to a 2 MB boundary and shrinks `bytes` to match; it returns
    // null when no whole large page fits, so small bitmaps skip the call.
    void* start = pixels.data();
    if (std::size_t bytes = count * sizeof(Pixel); std::align(LargePage, LargePage, start, bytes))
        madvise(start, bytes - bytes % LargePage, MADV_HUGEPAGE);
    // Value-initialising compiles to a plain clearing of memory, several times quicker than copying a pixel in turn.
    if (fill == Pixel{})
        pixels.resize(count);
    else
        pixels.resize(count, fill);
    return pixels;
}

} // namespace

Pixel Pixel::Of(Color color)
{
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

PixelBox PixelBox::Intersection(const PixelBox& other) const
{
    // Boxes that don't meet give a right edge at or before the left one, or likewise for the
    // bottom, which `IsEmpty` recognises.
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

PixelBox PixelBox::Union(const PixelBox& other) const
{
    // An empty box must not stretch the result towards its own coordinates.
    if (IsEmpty() || other.IsEmpty())
        return IsEmpty() ? other : *this;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

// Negative sides count as 0. The pixel count is computed from the members, so they must stay
// declared before `m_Pixels`.
Bitmap::Bitmap(int width, int height, Pixel fill)
    : m_Width(std::max(width, 0)), m_Height(std::max(height, 0)),
      m_Pixels(Filled(std::size_t(m_Width) * m_Height, fill))
{
}

std::optional<Bitmap> Bitmap::LoadPng(const std::filesystem::path& file)
{
    // libpng decodes straight into the bitmap, where SDL_image would need a second copy of a 20 MB page.
    png_image image{.version = PNG_IMAGE_VERSION};
    // This reads the header only, so an oversized picture is refused before its pixels are
    // allocated. The image must then be freed by hand; `png_image_finish_read` does that itself.
    if (!png_image_begin_read_from_file(&image, file.c_str()) || std::max(image.width, image.height) > LongestSide) {
        png_image_free(&image);
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(int(image.width), int(image.height));
    // A row stride of 0 means rows without gaps, as `Row` lays them out.
    if (!png_image_finish_read(&image, nullptr, bitmap.Row(0), 0, nullptr))
        return std::nullopt;
    return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const
{
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = png_uint_32(m_Width),
                    .height = png_uint_32(m_Height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound at first; the write replaces it with the length actually used.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, false, Row(0), 0, nullptr))
        throw std::runtime_error(fmt::format("can't write {}: {}", file.string(), image.message));

    // Ignored on purpose: if the folder is missing after all, opening the file fails below and
    // that is reported.
    std::error_code reportedByWrite;
    std::filesystem::create_directories(file.parent_path(), reportedByWrite);
    // Without the flush, an error in writing the buffered bytes would go unnoticed.
    if (!std::ofstream(file, std::ios::binary).write(bytes.data(), std::streamsize(size)).flush())
        throw std::runtime_error(fmt::format("can't write {}: {}", file.string(), std::strerror(errno)));
}

Bitmap Bitmap::Halved() const
{
    Bitmap half((m_Width + 1) / 2, (m_Height + 1) / 2);
    for (int y = 0; y < half.m_Height; ++y) {
        const Pixel* upper = Row(2 * y);
        // An odd last row or column is paired with itself. At width 5, the last output pixel has x
        // = 2 and reads column 4 twice, as min(5, 4) is 4.
        const Pixel* lower = Row(std::min(2 * y + 1, m_Height - 1));
        Pixel* out = half.Row(y);
        for (int x = 0; x < half.m_Width; ++x) {
            const int right = std::min(2 * x + 1, m_Width - 1);
            out[x] = Average(upper[2 * x], upper[right], lower[2 * x], lower[right]);
        }
    }
    return half;
}

} // namespace mahjong
