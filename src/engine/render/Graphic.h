/// The components that drawing and hit testing look at.
#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

#include <span>

namespace mahjong {

/// Something drawn within its node's rectangle. Its meshes are kept until it or the rectangle changes.
class Graphic : public Component {
public:
    Color GetColor() const { return m_Color; }
    Graphic& SetColor(Color color);
    float Alpha() const { return m_Color.a; }
    Graphic& SetAlpha(float alpha);

    /// Whether the pointer can hit it, however transparent it is. Off at first: widgets turn it on for their own.
    bool IsHitTarget() const { return m_IsHitTarget; }
    Graphic& SetHitTarget(bool isTarget);

    /// Widens the area that is hit beyond the node's rectangle, on each side.
    Graphic& SetHitPadding(Vec2 padding);
    Rect HitRect() const;

    /// In drawing order. They don't hold `Alpha()`, which the renderer applies, so that fading rebuilds nothing.
    std::span<const Mesh> Meshes();
    void MarkMeshDirty();

protected:
    /// Fills an empty mesh for the node's rectangle, in `MeshColor()`. The node's mesh effects then work on it.
    virtual void BuildMesh(Mesh& mesh, const Rect& rect) = 0;

    /// What lies under that mesh and is left alone by the effects, such as a text's outline.
    virtual void BuildUnderlay(Mesh& /*mesh*/, const Rect& /*rect*/) {}

    /// Asked before each drawing: true when something outside the graphic, a glyph page say, has outdated its meshes.
    virtual bool IsMeshStale() { return false; }

    Color MeshColor() const { return m_Color.WithAlpha(1); }

private:
    std::array<Mesh, 2> m_Meshes; ///< The underlay, then the mesh.
    std::optional<Rect> m_BuiltFor;
    Color m_Color;
    Vec2 m_HitPadding{0, 0};
    bool m_IsHitTarget = false;
};

/// Rewrites the mesh of the graphic on its node whenever that is built.
class MeshEffect : public Component {
public:
    virtual void ModifyMesh(Mesh& mesh) = 0;

protected:
    void MarkMeshDirty();
    void OnEnable() override { MarkMeshDirty(); }
    void OnDisable() override { MarkMeshDirty(); }
};

/// Fades a node with all below it, and can keep input from them.
class CanvasGroup : public Component {
public:
    float Alpha() const { return m_Alpha; }
    CanvasGroup& SetAlpha(float alpha);

    /// When false, what is hit inside the group swallows the pointer and gets no events.
    bool IsInteractable() const { return m_IsInteractable; }
    CanvasGroup& SetInteractable(bool interactable);

    /// When false, the pointer passes through the group.
    bool BlocksHits() const { return m_BlocksHits; }
    CanvasGroup& SetBlocksHits(bool blocks);

private:
    float m_Alpha = 1;
    bool m_IsInteractable = true;
    bool m_BlocksHits = true;
};

/// Cuts drawing and hit testing of the nodes below to the upright box around its node.
class ClipRect : public Component {};

} // namespace mahjong
