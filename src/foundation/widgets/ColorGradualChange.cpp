/*
 * Recolours a mesh in place, in one of two ways chosen by `isMid`. One splits quads so that a band
 * of `color` crosses their middle; the other blends from the first vertex's colour to `color` by
 * position along one axis. An empty mesh is turned away first, because the shading reads its front
 * vertex.
 */
#include "foundation/widgets/ColorGradualChange.h"

#include "foundation/widgets/QuantizedColor.h"

#include <algorithm>
#include <utility>

namespace mahjong {

void ColorGradualChange::ModifyMesh(Mesh& mesh)
{
    if (!mesh.vertices.empty())
        isMid ? AddMiddleBand(mesh) : ShadeAcross(mesh);
}

void ColorGradualChange::AddMiddleBand(Mesh& mesh) const
{
    if (mesh.vertices.size() % 4 != 0 || mesh.indices.size() != mesh.vertices.size() / 4 * 6)
        return; // Not made of quads.
    const auto between = [this](const Vertex& a, const Vertex& b) {
        return Vertex{(a.position + b.position) / 2.0f, (a.uv + b.uv) / 2.0f, Quantized(color)};
    };
    const std::vector<Vertex> quads = std::exchange(mesh.vertices, {});
    mesh.indices.clear();
    for (auto p = quads.begin(); p != quads.end(); p += 4) {
        const int first = int(mesh.vertices.size());
        // Four corners become six: midpoints go in on the edges 1-2 and 3-0, as numbers 2 and 5.
        // The outer corners keep their colours.
        mesh.vertices.insert(mesh.vertices.end(), {p[0], p[1], between(p[1], p[2]), p[2], p[3], between(p[3], p[0])});
        for (const int corner : {0, 1, 2, 0, 2, 5, 2, 3, 4, 2, 4, 5})
            mesh.indices.push_back(first + corner);
    }
}

void ColorGradualChange::ShadeAcross(Mesh& mesh) const
{
    // The comparison serves as an index: 1 is y, 0 is x.
    const auto along = [this](const Vertex& vertex) { return vertex.position[mDirection == Direction::Vertical]; };
    const auto [lowest, highest] = std::ranges::minmax(mesh.vertices, {}, along);
    const float span = along(highest) - along(lowest);
    // Copied before the loop, which overwrites the front vertex first.
    const Color start = Quantized(mesh.vertices.front().color);
    for (Vertex& vertex : mesh.vertices)
        vertex.color = Quantized(Lerp(start, color, span > 0 ? (along(vertex) - along(lowest)) / span : 0));
}

} // namespace mahjong
