/// A sprite, or without one a plain colour, drawn over its node's rectangle.
#pragma once

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

namespace mahjong {

enum class ImageType {
    Simple, ///< Stretched.
    Sliced, ///< Stretched, but for the sprite's border.
    Fit,    ///< As large as fits in the rectangle in its own proportions.
    Cover,  ///< In its own proportions, cropped evenly to fill the rectangle.
};

/// Where a partly filled image starts. The two radial ones sweep around the centre, from the top.
enum class FillMethod { FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

class Image : public Graphic {
public:
    explicit Image(const Sprite* sprite = nullptr, Color color = Color::White());
    explicit Image(Color color) : Image(nullptr, color) {}

    const Sprite* GetSprite() const { return m_Sprite; }
    Image& SetSprite(const Sprite* sprite);
    /// Gives the node the sprite's size.
    Image& SetNativeSize();

    Image& SetColor(Color color) { return Graphic::SetColor(color), *this; }
    Image& SetAlpha(float alpha) { return Graphic::SetAlpha(alpha), *this; }
    Image& SetHitTarget(bool isTarget) { return Graphic::SetHitTarget(isTarget), *this; }

    /// Until it is set: sliced when the sprite has a border, else simple.
    ImageType Type() const;
    Image& SetType(ImageType type);
    Image& SetPreserveAspect() { return SetType(ImageType::Fit); }

    /// Draws a sliced sprite's border larger or smaller. A rectangle too small for it shrinks it further.
    Image& SetBorderScale(float scale);

    /// The share, from 0 to 1, that is drawn. Works with every type.
    float FillAmount() const { return m_FillAmount; }
    Image& SetFillAmount(float amount);
    Image& SetFillMethod(FillMethod method);

protected:
    void BuildMesh(Mesh& mesh, const Rect& rect) override;

private:
    template <class T>
    Image& Change(T& field, const T& value);
    void AddSlices(Mesh& mesh, const Rect& rect) const;

    const Sprite* m_Sprite;
    std::optional<ImageType> m_Type;
    float m_BorderScale = 1;
    float m_FillAmount = 1;
    FillMethod m_FillMethod = FillMethod::FromLeft;
};

/// Takes pointer hits over its node's rectangle and draws nothing.
class HitArea : public Graphic {
public:
    HitArea() { SetHitTarget(true); }

protected:
    void BuildMesh(Mesh&, const Rect&) override {}
};

} // namespace mahjong
