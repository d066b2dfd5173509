/// Draws a simple image with the triangles of its sprite's outline instead of a whole quad, which spares the renderer
/// the clear pixels around an irregular picture.
#pragma once

#include "engine/render/Graphic.h"

#include <vector>

namespace mahjong {

struct SpriteMesh {
    std::vector<Vec2> vertices; ///< In the sprite's units, from its centre.
    std::vector<int> triangles; ///< Three indices to each.
};

class PolygonImage : public MeshEffect {
public:
    explicit PolygonImage(SpriteMesh outline) : m_Outline(std::move(outline)) {}

    void ModifyMesh(Mesh& mesh) override;

private:
    SpriteMesh m_Outline;
};

} // namespace mahjong
