/*
 * Rebuilds a graphic's mesh as shifted, tinted copies of itself followed by the unchanged
 * original. The original's triangles come last in the index list, so they are drawn over the
 * copies. Offsets decides how many copies there are and where they lie.
 */
#include "engine/ui/Shadow.h"

#include <numbers>
#include <utility>

namespace mahjong {

Shadow::Shadow(Color color, Vec2 distance) : m_Color(color), m_Distance(distance) {}

Shadow& Shadow::SetColor(Color color)
{
    if (std::exchange(m_Color, color) != color)
        MarkMeshDirty();
    return *this;
}

void Shadow::ModifyMesh(Mesh& mesh)
{
    const Mesh face = std::exchange(mesh, Mesh{mesh.texture});
    const auto addCopy = [&](Vec2 offset, std::optional<Color> tint) {
        const int first = int(mesh.vertices.size());
        for (const Vertex& vertex : face.vertices) {
            // A copy fades with its face: a tint of alpha 0.5 on a vertex of alpha 0.5 gives 0.25.
            const Color color = tint ? tint->WithAlpha(tint->a * vertex.color.a) : vertex.color;
            mesh.vertices.push_back({vertex.position + offset, vertex.uv, color});
        }
        for (const int index : face.indices)
            mesh.indices.push_back(first + index);
    };
    for (const Vec2 offset : Offsets(m_Distance))
        addCopy(offset, m_Color);
    addCopy({0, 0}, std::nullopt);
}

std::vector<Vec2> Outline::Offsets(Vec2 distance) const
{
    // Keeps the corner copies as far out as the side ones: a width of 2 gives about 1.41 on each
    // axis, which is again 2 along the diagonal.
    const Vec2 slant = distance / std::numbers::sqrt2_v<float>;
    return {{distance.x, 0}, {-distance.x, 0}, {0, distance.y},     {0, -distance.y},
            slant,           -slant,           {slant.x, -slant.y}, {-slant.x, slant.y}};
}

} // namespace mahjong
