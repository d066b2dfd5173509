/// The triangles that a graphic is drawn with, in its node's space.
#pragma once

#include "core/Math.h"

#include <vector>

namespace mahjong {

class Texture;

struct Vertex {
    Vec2 position{0, 0};
    Vec2 uv{0, 0};
    Color color;
};

struct Mesh {
    const Texture* texture = nullptr; ///< Null draws the vertices' plain colours.
    std::vector<Vertex> vertices;
    std::vector<int> indices; ///< Three to a triangle.

    void Clear();
    void AddTriangle(int a, int b, int c);

    /// Both add four vertices: top left, top right, bottom right, bottom left.
    void AddQuad(const Vertex& topLeft, const Vertex& topRight, const Vertex& bottomRight, const Vertex& bottomLeft);
    void AddRect(const Rect& rect, Vec2 uvBottomLeft, Vec2 uvTopRight, Color color);
};

} // namespace mahjong
