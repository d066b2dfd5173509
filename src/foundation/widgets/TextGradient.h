/// Shades each character of a label between two colours, and can put a shadow behind it. Set its fields before the
/// label is first drawn, or mark the label's mesh dirty afterwards.
#pragma once

#include "engine/render/Graphic.h"

#include <vector>

namespace mahjong {

class TextGradient : public MeshEffect {
public:
    /// Named after the way that the bands of equal colour run.
    enum class GradientDirection { Horizontal, Vertical, LeftUpToRightDown, LeftDownToRightUp };

    static constexpr int DefautlVertexNumPerFont = 6;

    explicit TextGradient(Color top = Color::White(), Color bottom = Color::Black())
        : topColor(top), bottomColor(bottom)
    {
    }

    Color topColor;
    Color bottomColor;
    GradientDirection gradientDirection = GradientDirection::Horizontal;
    bool useEffect = false; ///< The shadow.
    Color effectColor = Color::Black().WithAlpha(0.5f);
    Vec2 effectDistance{1, -1};

    /// Takes effect on the next drawing.
    TextGradient& SetColors(Color top, Color bottom);

    void ModifyMesh(Mesh& mesh) override;
    static void ModifyVertexColor(std::vector<Vertex>& vertices, std::size_t index, Color color);
};

} // namespace mahjong
