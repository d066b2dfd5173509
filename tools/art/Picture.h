/// Straight-alpha RGBA pixels, and the few things that the atlas baker does with them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace mahjong::art {
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

class Picture {
public:
    Picture(int width, int height);

    /// Both throw std::runtime_error when the file cannot be read or written.
    static Picture Load(const std::filesystem::path& png);
    void Save(const std::filesystem::path& png) const;

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    Pixel& At(int x, int y) { return m_Pixels[Index(x, y)]; }
    const Pixel& At(int x, int y) const { return m_Pixels[Index(x, y)]; }

    /// Gives each transparent pixel the colour of the nearest visible one, so that filtering leaves no dark fringe.
    void BleedColour();

    /// Copies `source` to (x, y) and repeats its edge pixels `margin` times all round.
    void PasteExtruded(const Picture& source, int x, int y, int margin);

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y * m_Width + x); }

    int m_Width;
    int m_Height;
    std::vector<Pixel> m_Pixels; ///< Row by row from the top left.
};
} // namespace mahjong::art
