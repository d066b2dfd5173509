/*
 * Swaps the four-vertex quad of a simple, fully filled image for the sprite's outline, stretched
 * over the node's rectangle; other meshes pass through unchanged.
 */
#include "foundation/widgets/PolygonImage.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace mahjong {

void PolygonImage::ModifyMesh(Mesh& mesh)
{
    constexpr std::size_t RectangleIndices = 6;
    const Image* image = Owner().Get<Image>();
    const bool isPlainQuad = image && image->GetSprite() && image->Type() == ImageType::Simple &&
                             image->FillAmount() == 1 && mesh.vertices.size() == 4;
    if (!isPlainQuad || m_Outline.triangles.empty() || m_Outline.triangles.size() == RectangleIndices)
        return;

    const Sprite& sprite = *image->GetSprite();
    const Rect rect = Owner().LocalRect();
    mesh.vertices.clear();
    for (const Vec2 vertex : m_Outline.vertices) {
        // Adding a half turns centre-based points into shares of the sprite: at a width of 100, x
        // = -50 gives 0 and x = 25 gives 0.75.
        const Vec2 share = glm::clamp(vertex / sprite.size + 0.5f, 0.0f, 1.0f);
        mesh.vertices.push_back({rect.min + share * rect.Size(), sprite.UvAt(share), image->GetColor().WithAlpha(1)});
    }
    mesh.indices = m_Outline.triangles;
}

} // namespace mahjong
