/// Mesh effects that put tinted copies of a graphic behind it. A label has crisper ones of its own: see
/// `Text::SetOutline` and `Text::SetShadow`.
#pragma once

#include "engine/render/Graphic.h"

namespace mahjong {

/// One copy, moved by the distance.
class Shadow : public MeshEffect {
public:
    explicit Shadow(Color color = Color::Black().WithAlpha(0.5f), Vec2 distance = {0, -4});

    Color GetColor() const { return m_Color; }
    Shadow& SetColor(Color color);

    void ModifyMesh(Mesh& mesh) override;

protected:
    virtual std::vector<Vec2> Offsets(Vec2 distance) const { return {distance}; }

private:
    Color m_Color;
    Vec2 m_Distance;
};

/// Eight copies, all around.
class Outline : public Shadow {
public:
    explicit Outline(Color color = Color::Black(), float width = 2) : Shadow(color, {width, width}) {}

protected:
    std::vector<Vec2> Offsets(Vec2 distance) const override;
};

} // namespace mahjong
