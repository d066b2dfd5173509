/*
 * Loads and saves PNG files through libpng's simplified API and prepares pixels for filtering in
 * an atlas. Reading and writing both use tightly packed RGBA rows, the layout of `m_Pixels`, and
 * both turn a libpng failure into an exception through `Check`.
 */
#include "Picture.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace mahjong::art {
namespace {
void Check(int succeeded, const png_image& image, const std::filesystem::path& png)
{
    if (!succeeded)
        throw std::runtime_error(png.string() + ": " + image.message);
}
} // namespace

// `Index(0, height)` is width times height. It reads `m_Width`, so that member must stay declared
// before `m_Pixels`.
Picture::Picture(int width, int height) : m_Width(width), m_Height(height), m_Pixels(Index(0, height)) {}

Picture Picture::Load(const std::filesystem::path& png)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    Check(png_image_begin_read_from_file(&image, png.c_str()), image, png);
    // Set after the header is read, because that step fills in the file's own format; libpng then
    // converts to RGBA while it finishes. The row stride of 0 below means rows without gaps.
    image.format = PNG_FORMAT_RGBA;
    Picture picture(static_cast<int>(image.width), static_cast<int>(image.height));
    Check(png_image_finish_read(&image, nullptr, picture.m_Pixels.data(), 0, nullptr), image, png);
    return picture;
}

void Picture::Save(const std::filesystem::path& png) const
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    image.width = static_cast<png_uint_32>(m_Width);
    image.height = static_cast<png_uint_32>(m_Height);
    Check(png_image_write_to_file(&image, png.c_str(), 0, m_Pixels.data(), 0, nullptr), image, png);
}

void Picture::BleedColour()
{
    // A breadth-first flood outwards from everything visible.
    std::vector<bool> coloured(m_Pixels.size());
    // Doubles as the list of finished pixels: each position enters at most once, so the reserved
    // space suffices and a full queue means that no pixel is left to colour.
    std::vector<std::pair<int, int>> queue;
    queue.reserve(m_Pixels.size());
    for (int y = 0; y < m_Height; ++y)
        for (int x = 0; x < m_Width; ++x)
            if (At(x, y).a != 0) {
                coloured[Index(x, y)] = true;
                queue.emplace_back(x, y);
            }

    // With no visible pixel the queue is empty and the picture stays as it is. Otherwise distance
    // counts in horizontal and vertical steps.
    for (std::size_t next = 0; next < queue.size() && queue.size() < m_Pixels.size(); ++next) {
        const auto [fromX, fromY] = queue[next];
        const Pixel from = At(fromX, fromY);
        for (const auto& [x, y] :
             {std::pair{fromX - 1, fromY}, {fromX + 1, fromY}, {fromX, fromY - 1}, {fromX, fromY + 1}}) {
            if (x < 0 || y < 0 || x >= m_Width || y >= m_Height || coloured[Index(x, y)])
                continue;
            // Marked on entering the queue, not on leaving it, or several neighbours would queue
            // the same pixel.
            coloured[Index(x, y)] = true;
            At(x, y) = {from.r, from.g, from.b, 0};
            queue.emplace_back(x, y);
        }
    }
}

void Picture::PasteExtruded(const Picture& source, int x, int y, int margin)
{
    // The target needs `margin` pixels of room around the pasted area, as `At` checks no bounds.
    // For a source 10 wide and a margin of 4, columns -4 to -1 repeat column 0, and 10 to 13
    // repeat column 9.
    for (int row = -margin; row < source.m_Height + margin; ++row)
        for (int column = -margin; column < source.m_Width + margin; ++column)
            At(x + column, y + row) =
                source.At(std::clamp(column, 0, source.m_Width - 1), std::clamp(row, 0, source.m_Height - 1));
}
} // namespace mahjong::art
