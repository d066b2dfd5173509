/// Shades a graphic from its own colour to another. Set its fields before the graphic is first
/// drawn, or mark the graphic's mesh dirty afterwards.
#pragma once

#include "engine/render/Graphic.h"

namespace mahjong {

class ColorGradualChange : public MeshEffect {
public:
    enum class Direction { Vertical, Horizontal };

    Direction mDirection = Direction::Vertical;
    Color color = Color::White();
    /// A band of `color` across the middle of every quad, instead of one gradient up or along the whole mesh.
    bool isMid = true;

    void ModifyMesh(Mesh& mesh) override;

private:
    void AddMiddleBand(Mesh& mesh) const;
    void ShadeAcross(Mesh& mesh) const;
};

} // namespace mahjong
