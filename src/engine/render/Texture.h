/// The pixels that meshes are drawn with. (0, 0) of a texture coordinate is the top left corner.
#pragma once

#include "platform/Bitmap.h"

#include <cstdint>
#include <memory>

namespace mahjong {

class Texture {
public:
    Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture() = default;

    /// In pixels.
    virtual Vec2 Size() const = 0;

    /// The copy that looks best when this many of the texture's pixels fall on one of the screen's, each way.
    virtual std::shared_ptr<const Bitmap> BitmapFor(float texelsPerPixel) const = 0;

    /// Differs whenever the pixels do.
    virtual std::uint64_t Revision() const { return 0; }
};

/// A texture that the game fills itself: a page of glyphs, a captured picture. It is always drawn from its full size.
/// Fill empty parts with the colour of their neighbours (transparent white around white glyphs), or edges turn dark.
class DynamicTexture final : public Texture {
public:
    explicit DynamicTexture(Bitmap pixels);

    const Bitmap& Pixels() const { return *m_Pixels; }

    /// Call it anew for each round of changes.
    Bitmap& Edit();

    Vec2 Size() const override { return {m_Pixels->Width(), m_Pixels->Height()}; }
    std::shared_ptr<const Bitmap> BitmapFor(float) const override { return m_Pixels; }
    std::uint64_t Revision() const override { return m_Revision; }

private:
    std::shared_ptr<Bitmap> m_Pixels;
    std::uint64_t m_Revision = 0;
};

} // namespace mahjong
