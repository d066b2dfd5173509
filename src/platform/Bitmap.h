/// Pictures in memory, and PNG files.
#pragma once

#include "core/Math.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace mahjong {

/// Straight (not premultiplied) components.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    /// Clamps and rounds.
    static Pixel Of(Color color);
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    bool operator==(const Pixel&) const = default;
};

/// Pixels counted from the top left corner; `right` and `bottom` are the first ones outside.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    PixelBox Intersection(const PixelBox& other) const;
    PixelBox Union(const PixelBox& other) const;

    bool operator==(const PixelBox&) const = default;
};

/// Row 0 is the top one.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// None when the file is missing or no PNG. May be called from any thread.
    static std::optional<Bitmap> LoadPng(const std::filesystem::path& file);

    /// Creates missing folders. Throws `std::runtime_error` when the file can't be written.
    void SavePng(const std::filesystem::path& file) const;

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    PixelBox Box() const { return {0, 0, m_Width, m_Height}; }
    std::size_t ByteCount() const { return m_Pixels.size() * sizeof(Pixel); }

    Pixel* Row(int y) { return m_Pixels.data() + std::size_t(y) * m_Width; }
    const Pixel* Row(int y) const { return m_Pixels.data() + std::size_t(y) * m_Width; }
    Pixel& At(int x, int y) { return Row(y)[x]; }
    Pixel At(int x, int y) const { return Row(y)[x]; }

    /// Half as wide and high, rounded up. Transparent pixels don't darken their neighbours.
    Bitmap Halved() const;

    bool operator==(const Bitmap&) const = default;

private:
    int m_Width = 0;
    int m_Height = 0;
    std::vector<Pixel> m_Pixels;
};

} // namespace mahjong
