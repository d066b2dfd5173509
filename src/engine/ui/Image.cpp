/*
 * Builds the mesh of a rectangle with a sprite or a plain colour. `BuildMesh` first lays out whole
 * quads: one for most types, up to nine for a sliced sprite. If the image is only partly filled,
 * those quads are then cut by half-planes into the part that shows. Cutting works on finished
 * quads and interpolates their texture coordinates, so filling uncovers the picture without
 * stretching it and needs no knowledge of the type. Setters mark the mesh dirty only when a value
 * really changes.
 */
#include "engine/ui/Image.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace mahjong {

namespace {

using Polygon = std::vector<Vertex>;

/// The points on the side of a line that its normal points to.
struct HalfPlane {
    Vec2 point;
    // Its length does not matter to `Clip`, which uses only the signs of the depths and their
    // ratio.
    Vec2 normal;
};

// Walks the edges once, keeping the corners inside and adding a point wherever an edge crosses the
// line. A convex polygon stays convex, and one wholly outside comes back empty.
Polygon Clip(const Polygon& polygon, const HalfPlane& plane)
{
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& from = polygon[i];
        const Vertex& to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = glm::dot(from.position - plane.point, plane.normal);
        const float toDepth = glm::dot(to.position - plane.point, plane.normal);
        if (fromDepth >= 0)
            kept.push_back(from);
        // True only when the ends lie strictly on opposite sides, so a corner on the line is not
        // added twice. Depths 3 and -1 cross at t = 3 / 4 of the edge.
        if (fromDepth * toDepth < 0) {
            const float t = fromDepth / (fromDepth - toDepth);
            kept.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), from.color});
        }
    }
    return kept;
}

/// The filled part of the rectangle, as convex regions that don't overlap.
std::vector<std::vector<HalfPlane>> FilledRegions(const Rect& rect, FillMethod method, float amount)
{
    // For the straight fills the normal points back to the side the fill starts from. A rectangle
    // 200 wide filled to 0.25 from the left keeps what lies up to 50 from its left edge.
    const Vec2 reach = rect.Size() * amount;
    switch (method) {
    case FillMethod::FromLeft:
        return {{{rect.min + reach, {-1, 0}}}};
    case FillMethod::FromRight:
        return {{{rect.max - reach, {1, 0}}}};
    case FillMethod::FromBottom:
        return {{{rect.min + reach, {0, -1}}}};
    case FillMethod::FromTop:
        return {{{rect.max - reach, {0, 1}}}};
    default:
        break;
    }
    const float side = method == FillMethod::Clockwise ? 1 : -1;
    const float angle = amount * 2 * std::numbers::pi_v<float>;
    const HalfPlane firstHalf{rect.Center(), {side, 0}};
    const HalfPlane secondHalf{rect.Center(), {-side, 0}};
    // The normal points to the side that the hand has already swept. Clockwise at 0.25 the angle
    // is 90 degrees and the normal is (0, 1); together with the right half that leaves the upper
    // right quarter.
    const HalfPlane behindHand{rect.Center(), {-side * std::cos(angle), std::sin(angle)}};
    if (amount <= 0.5f)
        return {{firstHalf, behindHand}};
    // Past one half the filled part is no longer convex, so it is split. At 0.75 clockwise, the
    // whole right half is joined by the lower left quarter.
    return {{firstHalf}, {secondHalf, behindHand}};
}

/// Cuts a mesh of quads down to the regions.
void KeepRegions(Mesh& mesh, const std::vector<std::vector<HalfPlane>>& regions)
{
    // Takes the vertices in fours, each four going round one quad, so the mesh may hold nothing
    // but quads here. The old indices are dropped because the corners are numbered anew.
    const std::vector<Vertex> quads = std::exchange(mesh.vertices, {});
    mesh.indices.clear();
    for (auto quad = quads.begin(); quad != quads.end(); quad += 4) {
        for (const auto& region : regions) {
            Polygon polygon(quad, quad + 4);
            for (const HalfPlane& plane : region)
                polygon = Clip(polygon, plane);
            const int first = int(mesh.vertices.size());
            mesh.vertices.insert(mesh.vertices.end(), polygon.begin(), polygon.end());
            // A fan from the first corner, which suits convex polygons. Fewer than three corners
            // give no triangle.
            for (int corner = 2; corner < int(polygon.size()); ++corner)
                mesh.AddTriangle(first, first + corner - 1, first + corner);
        }
    }
}

} // namespace

Image::Image(const Sprite* sprite, Color color) : m_Sprite(sprite)
{
    SetColor(color);
}

template <class T>
Image& Image::Change(T& field, const T& value)
{
    // Setting the value it already has costs no rebuild.
    if (std::exchange(field, value) != value)
        MarkMeshDirty();
    return *this;
}

Image& Image::SetSprite(const Sprite* sprite)
{
    return Change(m_Sprite, sprite);
}

Image& Image::SetNativeSize()
{
    if (m_Sprite)
        Owner().SetSize(m_Sprite->size);
    return *this;
}

ImageType Image::Type() const
{
    return m_Type.value_or(m_Sprite && m_Sprite->border != Insets{} ? ImageType::Sliced : ImageType::Simple);
}

Image& Image::SetType(ImageType type)
{
    return Change(m_Type, std::optional(type));
}

Image& Image::SetBorderScale(float scale)
{
    return Change(m_BorderScale, scale);
}

Image& Image::SetFillAmount(float amount)
{
    // The comparison is false for a NaN as well, which therefore counts as 0.
    return Change(m_FillAmount, amount > 0 ? std::min(amount, 1.0f) : 0.0f);
}

Image& Image::SetFillMethod(FillMethod method)
{
    return Change(m_FillMethod, method);
}

void Image::BuildMesh(Mesh& mesh, const Rect& rect)
{
    // Leaves the mesh untouched when there is nothing to draw.
    if (rect.IsEmpty() || m_FillAmount == 0)
        return;
    Rect drawn = rect;
    if (!m_Sprite) {
        mesh.AddRect(rect, {0, 0}, {0, 0}, MeshColor());
    } else if (Type() == ImageType::Sliced) {
        AddSlices(mesh, rect);
    } else {
        // For a sprite of 100 by 100 in a rectangle of 200 by 100, `stretch` is (2, 1). Fit draws
        // it 100 by 100 in the middle; Cover fills the rectangle with the full width and the
        // middle half of the height of the sprite.
        const Vec2 stretch = rect.Size() / m_Sprite->size;
        Rect shown{{0, 0}, {1, 1}};
        if (Type() == ImageType::Fit)
            drawn = Rect::Around(rect.Center(), m_Sprite->size * std::min(stretch.x, stretch.y));
        else if (Type() == ImageType::Cover)
            shown = Rect::Around({0.5f, 0.5f}, stretch / std::max(stretch.x, stretch.y));
        mesh.AddRect(drawn, m_Sprite->UvAt(shown.min), m_Sprite->UvAt(shown.max), MeshColor());
    }
    mesh.texture = m_Sprite ? m_Sprite->texture : nullptr;
    // Cuts `drawn` and not `rect`, so a fitted image fills over the picture itself and not over
    // the empty margins.
    if (m_FillAmount < 1)
        KeepRegions(mesh, FilledRegions(drawn, m_FillMethod, m_FillAmount));
}

void Image::AddSlices(Mesh& mesh, const Rect& rect) const
{
    const Vec2 low(m_Sprite->border.left, m_Sprite->border.bottom);
    const Vec2 high(m_Sprite->border.right, m_Sprite->border.top);

    // A low rectangle shrinks the corners both ways, which keeps a pill round. A narrow one, such as a bar that is
    // nearly empty, only squeezes them.
    const Vec2 most = rect.Size() / glm::max(low + high, Vec2(1e-3f));
    // With borders of 20 on each side, a rectangle 20 high allows a scale of 0.5, so the corners
    // are 10 high. If it is also just 10 wide, x allows 0.25 and they are 5 wide but still 10
    // high.
    const float upright = std::min(m_BorderScale, most.y);
    const Vec2 scale(std::min(upright, most.x), upright);

    const std::array<Vec2, 4> edges{rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
    // The texture is cut at the unscaled border, so scaling changes the drawn size of the corners
    // and not which pixels they show.
    const std::array<Vec2, 4> uvs{m_Sprite->uvBottomLeft, m_Sprite->UvAt(low / m_Sprite->size),
                                  m_Sprite->UvAt(1.0f - high / m_Sprite->size), m_Sprite->uvTopRight};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect slice{{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}};
            // A side without a border, or a middle squeezed away between the corners, leaves an
            // empty slice.
            if (!slice.IsEmpty())
                mesh.AddRect(slice, {uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}, MeshColor());
        }
    }
}

} // namespace mahjong
