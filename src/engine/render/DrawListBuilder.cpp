#include "engine/render/DrawListBuilder.h"

#include "engine/render/Graphic.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

namespace mahjong {
namespace {

/// Anything fainter rounds to nothing.
constexpr float LeastAlpha = 0.5f / 255;

/// What a node takes over from its ancestors.
struct Inherited {
    Affine toPixels; ///< With y down.
    float alpha = 1;
    PixelBox clip;
};

/// Sorts meshes into draw calls. A mesh joins an earlier call with its texture when it overlaps nothing that is drawn
/// between the two, which leaves the picture as it is: a row of buttons with icons and captions takes three calls.
class Batcher {
public:
    explicit Batcher(DrawList& list) : m_List(list) {}

    void Add(const Mesh& mesh, int firstVertex, const Rect& bounds, DrawState state)
    {
        std::optional<std::size_t> batch = FindBatch(state, bounds);
        if (!batch) {
            batch = m_List.batches.size();
            m_List.batches.push_back({std::move(state)});
            m_FirstPieces.push_back(m_Pieces.size());
        }
        m_List.batches[*batch].indexCount += int(mesh.indices.size());
        m_Pieces.push_back({&mesh, firstVertex, bounds, *batch});
    }

    /// Writes the indices, batch by batch.
    void Finish()
    {
        std::vector<int> ends;
        int total = 0;
        for (DrawBatch& batch : m_List.batches) {
            ends.push_back(batch.firstIndex = total);
            total += batch.indexCount;
        }
        m_List.indices.resize(total);
        for (const Piece& piece : m_Pieces) {
            for (const int index : piece.mesh->indices)
                m_List.indices[ends[piece.batch]++] = piece.firstVertex + index;
        }
    }

private:
    struct Piece {
        const Mesh* mesh;
        int firstVertex;
        Rect bounds;
        std::size_t batch;
    };

    /// The earliest batch that will do, which leaves the most room for what is drawn over this mesh.
    std::optional<std::size_t> FindBatch(const DrawState& state, const Rect& bounds) const
    {
        // Keeps the search from growing with the scene.
        constexpr std::size_t MostPiecesPassed = 48;

        std::optional<std::size_t> found;
        for (std::size_t batch = m_List.batches.size(); batch-- > 0;) {
            if (m_List.batches[batch].state == state)
                found = batch;
            const std::span later = std::span(m_Pieces).subspan(m_FirstPieces[batch]);
            const auto isInTheWay = [&](const Piece& piece) {
                return piece.batch == batch && piece.bounds.Overlaps(bounds);
            };
            if (later.size() > MostPiecesPassed || std::any_of(later.rbegin(), later.rend(), isInTheWay))
                break;
        }
        return found;
    }

    DrawList& m_List;
    std::vector<Piece> m_Pieces;            ///< In the scene's order.
    std::vector<std::size_t> m_FirstPieces; ///< By batch.
};

class Builder {
public:
    explicit Builder(DrawList& list) : m_List(list), m_Batcher(list) {}

    void Build(const Node& root, const Inherited& state)
    {
        AddTree(root, state);
        m_Batcher.Finish();
    }

private:
    void AddTree(const Node& node, Inherited state)
    {
        bool hasGraphic = false;
        bool clips = false;
        for (const auto& owned : node.Components()) {
            const Component* component = owned.get();
            if (!component->IsEnabled())
                continue;
            if (dynamic_cast<const Graphic*>(component))
                hasGraphic = true;
            else if (const auto* group = dynamic_cast<const CanvasGroup*>(component))
                state.alpha *= group->Alpha();
            else if (dynamic_cast<const ClipRect*>(component))
                clips = true;
        }
        if (state.alpha < LeastAlpha)
            return;
        if (hasGraphic)
            AddGraphics(node, state);
        if (clips)
            state.clip = Clipped(state.clip, state.toPixels.Bounds(node.LocalRect()));

        for (int index = 0; index < node.ChildCount() && !state.clip.IsEmpty(); ++index) {
            if (const Node& child = node.Child(index); child.IsActive())
                AddTree(child, {state.toPixels * child.LocalTransform(), state.alpha, state.clip});
        }
    }

    static PixelBox Clipped(const PixelBox& clip, const Rect& bounds)
    {
        // In this order of arguments, not-a-number gives `least`.
        const auto held = [](float value, float least, float most) {
            return int(std::lround(std::min(most, std::max(least, value))));
        };
        return {held(bounds.min.x, clip.left, clip.right), held(bounds.min.y, clip.top, clip.bottom),
                held(bounds.max.x, clip.left, clip.right), held(bounds.max.y, clip.top, clip.bottom)};
    }

    void AddGraphics(const Node& node, const Inherited& state)
    {
        for (const auto& component : node.Components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (!graphic || !graphic->IsEnabled() || state.alpha * graphic->Alpha() < LeastAlpha)
                continue;
            for (const Mesh& mesh : graphic->Meshes()) {
                if (!mesh.indices.empty())
                    AddMesh(mesh, state, state.alpha * graphic->Alpha());
            }
        }
    }

    void AddMesh(const Mesh& mesh, const Inherited& state, float alpha)
    {
        const int firstVertex = int(m_List.vertices.size());
        const std::optional<Rect> bounds = AddVertices(mesh, state, alpha);
        if (!bounds) {
            m_List.vertices.resize(firstVertex);
            return;
        }

        DrawState drawState{.clip = state.clip};
        if (mesh.texture) {
            drawState.bitmap = mesh.texture->BitmapFor(TexelsPerPixel(mesh, &m_List.vertices[firstVertex]));
            drawState.revision = mesh.texture->Revision();
        }
        m_Batcher.Add(mesh, firstVertex, *bounds, std::move(drawState));
    }

    /// The box around them; none when they all lie outside the clip.
    std::optional<Rect> AddVertices(const Mesh& mesh, const Inherited& state, float alpha)
    {
        float left = std::numeric_limits<float>::max(), top = left, right = -left, bottom = -left;
        Color color = mesh.vertices.front().color;
        Pixel pixel = Pixel::Of(color.WithAlpha(color.a * alpha));
        for (const Vertex& vertex : mesh.vertices) {
            if (vertex.color != color) {
                color = vertex.color;
                pixel = Pixel::Of(color.WithAlpha(color.a * alpha));
            }
            const Vec2 position = state.toPixels.Apply(vertex.position);
            m_List.vertices.push_back({position.x, position.y, pixel, vertex.uv.x, vertex.uv.y});
            left = std::min(left, position.x);
            right = std::max(right, position.x);
            top = std::min(top, position.y);
            bottom = std::max(bottom, position.y);
        }
        if (right > state.clip.left && left < state.clip.right && bottom > state.clip.top && top < state.clip.bottom)
            return Rect{{left, top}, {right, bottom}};
        return std::nullopt;
    }

    /// Judged by the first triangle with an area, which in a sliced picture is a corner that is not stretched, and by
    /// its least shrunken side, so that a tile stays sharp while it flips.
    static float TexelsPerPixel(const Mesh& mesh, const DrawVertex* vertices)
    {
        const Vec2 size = mesh.texture->Size();
        const auto squaredAlong = [&](int from, int to) {
            const DrawVertex &a = vertices[mesh.indices[from]], &b = vertices[mesh.indices[to]];
            const float u = (b.u - a.u) * size.x, v = (b.v - a.v) * size.y, x = b.x - a.x, y = b.y - a.y;
            return (u * u + v * v) / (x * x + y * y);
        };
        for (int first = 0; first + 3 <= int(mesh.indices.size()); first += 3) {
            const float one = squaredAlong(first, first + 1), other = squaredAlong(first + 1, first + 2);
            if (std::isfinite(one + other))
                return std::sqrt(std::min(one, other));
        }
        return std::numeric_limits<float>::max();
    }

    DrawList& m_List;
    Batcher m_Batcher;
};

} // namespace

void BuildDrawList(const Node& node, const Affine& toPixels, DrawList& list)
{
    // Building one text's mesh can reorganise the glyph page that earlier ones were built for.
    constexpr int MostPasses = 2;

    const Affine flip{{1, 0}, {0, -1}, {0, list.height}};
    for (int pass = 0; pass < MostPasses; ++pass) {
        const std::uint64_t revision = Scene::Revision();
        list.vertices.clear();
        list.indices.clear();
        list.batches.clear();
        Builder(list).Build(node, {flip * toPixels, 1, {0, 0, list.width, list.height}});
        if (Scene::Revision() == revision)
            return;
    }
}

void BuildSceneDrawList(DrawList& list, float scale)
{
    const Node& root = Scene::Current().Root();
    list.width = int(std::lround(root.Size().x * scale));
    list.height = int(std::lround(root.Size().y * scale));
    BuildDrawList(root, Affine::Of({0, 0}, 0, {scale, scale}), list);
}

} // namespace mahjong
