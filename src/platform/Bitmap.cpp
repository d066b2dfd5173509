#include "platform/Bitmap.h"

#include "platform/Sdl.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <mutex>
#include <stdexcept>

namespace mahjong {
namespace {

std::uint8_t ToByte(float component)
{
    return component > 0 ? std::uint8_t(std::min(component, 1.0f) * 255 + 0.5f) : 0;
}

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

} // namespace

Pixel Pixel::Of(Color color)
{
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

PixelBox PixelBox::Intersection(const PixelBox& other) const
{
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

PixelBox PixelBox::Union(const PixelBox& other) const
{
    if (IsEmpty() || other.IsEmpty())
        return IsEmpty() ? other : *this;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

Bitmap::Bitmap(int width, int height, Pixel fill)
    : m_Width(std::max(width, 0)), m_Height(std::max(height, 0)), m_Pixels(std::size_t(m_Width) * m_Height, fill)
{
}

std::optional<Bitmap> Bitmap::LoadPng(const std::filesystem::path& file)
{
    static std::once_flag isSetUp;
    std::call_once(isSetUp, [] { IMG_Init(IMG_INIT_PNG); });

    const SdlPtr<SDL_RWops> stream(SDL_RWFromFile(file.c_str(), "rb"));
    SdlPtr<SDL_Surface> surface(stream ? IMG_LoadPNG_RW(stream.get()) : nullptr);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return std::nullopt;

    // Rows of four-byte pixels have no padding.
    Bitmap bitmap;
    const auto* pixels = static_cast<const Pixel*>(surface->pixels);
    bitmap.m_Width = surface->w;
    bitmap.m_Height = surface->h;
    bitmap.m_Pixels.assign(pixels, pixels + std::size_t(surface->w) * surface->h);
    return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const
{
    std::error_code reportedBySave;
    std::filesystem::create_directories(file.parent_path(), reportedBySave);
    const SdlPtr<SDL_Surface> surface = SurfaceOver(*this);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error(fmt::format("can't write {}: {}", file.string(), SDL_GetError()));
}

Bitmap Bitmap::Halved() const
{
    Bitmap half((m_Width + 1) / 2, (m_Height + 1) / 2);
    for (int y = 0; y < half.m_Height; ++y) {
        const Pixel* upper = Row(2 * y);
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
