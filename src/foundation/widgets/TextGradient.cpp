/*
 * Unrolls a label's mesh into a list of separate triangles, six vertices to a character, so that
 * each corner can be coloured by its place in the character. The gradient is laid on that list
 * first, then the optional shadow doubles it, and the result goes back with indices that simply
 * count up.
 */
#include "foundation/widgets/TextGradient.h"

#include "foundation/widgets/QuantizedColor.h"

#include <algorithm>
#include <numeric>

namespace mahjong {

namespace {

/// Three vertices to a triangle. A quad comes as top left, top right, bottom right, bottom right, bottom left, top
/// left.
std::vector<Vertex> TriangleStream(const Mesh& mesh)
{
    std::vector<Vertex> stream;
    for (const int index : mesh.indices)
        stream.push_back(mesh.vertices[index]);
    for (std::size_t quad = 0; quad + 6 <= stream.size(); quad += 6) {
        // Indices 0 1 2 0 2 3 start both triangles at the top left; rotating the second gives 2 3
        // 0, the order that the colour table relies on, and keeps its winding.
        if (const auto second = stream.begin() + std::ptrdiff_t(quad) + 3; mesh.indices[quad] == mesh.indices[quad + 3])
            std::rotate(second, second + 1, second + 3);
    }
    return stream;
}

void SetTriangleStream(Mesh& mesh, std::vector<Vertex> stream)
{
    mesh.vertices = std::move(stream);
    mesh.indices.resize(mesh.vertices.size());
    std::iota(mesh.indices.begin(), mesh.indices.end(), 0);
}

} // namespace

TextGradient& TextGradient::SetColors(Color top, Color bottom)
{
    topColor = top;
    bottomColor = bottom;
    MarkMeshDirty();
    return *this;
}

void TextGradient::ModifyMesh(Mesh& mesh)
{
    // By direction: which of a character's vertices take the top colour.
    constexpr bool IsTop[][DefautlVertexNumPerFont] = {
        {1, 1, 0, 0, 0, 1}, {1, 0, 0, 0, 1, 1}, {1, 0, 1, 1, 0, 1}, {0, 1, 0, 0, 1, 0}};

    std::vector<Vertex> stream = TriangleStream(mesh);
    const std::size_t count = stream.size();
    // A direction beyond the table leaves the colours alone. Top left and bottom right occur twice
    // in each character, so their entries in a row must agree.
    if (const auto direction = std::size_t(gradientDirection); direction < std::size(IsTop)) {
        for (std::size_t i = 0; i < count; ++i)
            ModifyVertexColor(stream, i, IsTop[direction][i % DefautlVertexNumPerFont] ? topColor : bottomColor);
    }
    for (std::size_t i = 0; useEffect && i < count; ++i) {
        // The copy keeps the gradient and comes later in the mesh, so it is drawn over the
        // original, which becomes the shadow. The count was taken beforehand, so copies are not
        // copied again.
        stream.push_back(stream[i]);
        ModifyVertexColor(stream, i, effectColor);
        stream[i].position += effectDistance;
    }
    SetTriangleStream(mesh, std::move(stream));
}

void TextGradient::ModifyVertexColor(std::vector<Vertex>& vertices, std::size_t index, Color color)
{
    vertices.at(index).color = Quantized(color);
}

} // namespace mahjong
