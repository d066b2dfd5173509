/*
 * Holds a graphic's meshes and rebuilds them in Meshes, when next asked for, rather than when
 * something changes. Setters for color and alpha go through Scene::Assign; those for hit testing
 * set plain fields and leave meshes alone.
 */
#include "engine/render/Graphic.h"

#include "engine/scene/Scene.h"

namespace mahjong {

Graphic& Graphic::SetColor(Color color)
{
    // Must come before the assignment, as MeshColor reads m_Color. A change in alpha alone keeps
    // the meshes.
    if (color.WithAlpha(1) != MeshColor())
        MarkMeshDirty();
    Scene::Assign(m_Color, color);
    return *this;
}

Graphic& Graphic::SetAlpha(float alpha)
{
    Scene::Assign(m_Color.a, alpha);
    return *this;
}

Graphic& Graphic::SetHitTarget(bool isTarget)
{
    m_IsHitTarget = isTarget;
    return *this;
}

Graphic& Graphic::SetHitPadding(Vec2 padding)
{
    m_HitPadding = padding;
    return *this;
}

Rect Graphic::HitRect() const
{
    return Owner().LocalRect().Grown(m_HitPadding);
}

std::span<const Mesh> Graphic::Meshes()
{
    const Rect rect = Owner().LocalRect();
    // An empty m_BuiltFor equals no rectangle, which is how MarkMeshDirty forces a rebuild.
    if (!IsMeshStale() && m_BuiltFor == rect)
        return m_Meshes;

    auto& [underlay, mesh] = m_Meshes;
    mesh.Clear();
    underlay.Clear();
    BuildMesh(mesh, rect);
    BuildUnderlay(underlay, rect);
    // Effects run in component order, each on what the one before it left.
    for (const auto& component : Owner().Components()) {
        if (auto* effect = dynamic_cast<MeshEffect*>(component.get()); effect && effect->IsActiveAndEnabled())
            effect->ModifyMesh(mesh);
    }
    m_BuiltFor = rect;
    return m_Meshes;
}

void Graphic::MarkMeshDirty()
{
    m_BuiltFor.reset();
    Scene::Invalidate();
}

void MeshEffect::MarkMeshDirty()
{
    if (Graphic* graphic = Owner().Get<Graphic>())
        graphic->MarkMeshDirty();
}

CanvasGroup& CanvasGroup::SetAlpha(float alpha)
{
    Scene::Assign(m_Alpha, alpha);
    return *this;
}

CanvasGroup& CanvasGroup::SetInteractable(bool interactable)
{
    m_IsInteractable = interactable;
    return *this;
}

CanvasGroup& CanvasGroup::SetBlocksHits(bool blocks)
{
    m_BlocksHits = blocks;
    return *this;
}

} // namespace mahjong
