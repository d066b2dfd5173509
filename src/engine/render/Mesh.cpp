/*
 * Appends triangles to a mesh, with quads and rectangles sharing four vertices between two
 * triangles.
 */
#include "engine/render/Mesh.h"

namespace mahjong {

void Mesh::Clear()
{
    texture = nullptr;
    vertices.clear();
    indices.clear();
}

void Mesh::AddTriangle(int a, int b, int c)
{
    indices.insert(indices.end(), {a, b, c});
}

void Mesh::AddQuad(const Vertex& topLeft, const Vertex& topRight, const Vertex& bottomRight, const Vertex& bottomLeft)
{
    const int first = int(vertices.size());
    vertices.insert(vertices.end(), {topLeft, topRight, bottomRight, bottomLeft});
    // Indices count from the start of the mesh: with 4 vertices already there, the triangles are
    // 4, 5, 6 and 4, 6, 7.
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Mesh::AddRect(const Rect& rect, Vec2 uvBottomLeft, Vec2 uvTopRight, Color color)
{
    // Positions have y up, so the top corners take max.y.
    AddQuad({{rect.min.x, rect.max.y}, {uvBottomLeft.x, uvTopRight.y}, color}, {rect.max, uvTopRight, color},
            {{rect.max.x, rect.min.y}, {uvTopRight.x, uvBottomLeft.y}, color}, {rect.min, uvBottomLeft, color});
}

} // namespace mahjong
