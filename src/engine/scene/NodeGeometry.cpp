/*
 * Works out a node's place from its anchors (fractions of the parent's size), pivot, anchored
 * position and size delta, and builds local and world transforms from it. Sizes and positions are
 * computed anew on each call, so a node with spread anchors follows its parent's size without
 * being told. The placing helpers, however, convert once with the pivot, anchors and parent size
 * of that moment, so set those first. The setters write through `Scene::Assign`, which invalidates
 * the screen only when a value changes.
 */
#include "engine/scene/Node.h"

#include "engine/scene/Scene.h"

#include <cmath>
#include <numbers>

namespace mahjong {

Node& Node::At(Vec2 anchor, Vec2 offset)
{
    return SetAnchors(anchor, anchor).SetAnchoredPosition(offset);
}

Node& Node::Stretch(Insets margins)
{
    const Vec2 low(margins.left, margins.bottom);
    const Vec2 delta = -(low + Vec2(margins.right, margins.top));
    // With left 10, right 30 and pivot x 0.5, the delta is -40 and the position -10; in a parent
    // 100 wide the node then spans 10 to 70.
    return SetAnchors(Anchor::BottomLeft, Anchor::TopRight)
        .SetSizeDelta(delta)
        .SetAnchoredPosition(low + delta * m_Pivot);
}

Node& Node::DockTop(float height, float gap)
{
    SetAnchors(Anchor::TopLeft, Anchor::TopRight).SetSizeDelta({0, height});
    // The position places the pivot, not the edge: height 100, gap 10 and pivot y 0.5 give -60,
    // which puts the top edge at -10.
    return SetAnchoredPosition({0, -gap - height * (1 - m_Pivot.y)});
}

Node& Node::DockBottom(float height, float gap)
{
    SetAnchors(Anchor::BottomLeft, Anchor::BottomRight).SetSizeDelta({0, height});
    return SetAnchoredPosition({0, gap + height * m_Pivot.y});
}

Node& Node::SetAnchors(Vec2 min, Vec2 max)
{
    Scene::Assign(m_AnchorMin, min);
    Scene::Assign(m_AnchorMax, max);
    return *this;
}

Node& Node::SetPivot(Vec2 pivot)
{
    Scene::Assign(m_Pivot, pivot);
    return *this;
}

Node& Node::SetAnchoredPosition(Vec2 position)
{
    Scene::Assign(m_AnchoredPosition, position);
    return *this;
}

Node& Node::SetSizeDelta(Vec2 delta)
{
    Scene::Assign(m_SizeDelta, delta);
    return *this;
}

Vec2 Node::AnchorSpan() const
{
    // Equal anchors span nothing and never touch the parent, so only spread anchors need one.
    return m_AnchorMin == m_AnchorMax ? Vec2(0, 0) : m_Parent->Size() * (m_AnchorMax - m_AnchorMin);
}

/// The point of the parent's space that the anchored position counts from.
Vec2 Node::AnchorPoint() const
{
    const Vec2 fraction = m_AnchorMin + (m_AnchorMax - m_AnchorMin) * m_Pivot;
    if (!m_Parent || fraction == m_Parent->m_Pivot)
        return {0, 0};
    // A parent's space has its origin at the parent's pivot, hence the subtraction.
    return m_Parent->Size() * (fraction - m_Parent->m_Pivot);
}

Vec2 Node::Size() const
{
    return AnchorSpan() + m_SizeDelta;
}

Node& Node::SetSize(Vec2 size)
{
    return SetSizeDelta(size - AnchorSpan());
}

Rect Node::LocalRect() const
{
    const Vec2 size = Size();
    const Vec2 corner = -size * m_Pivot;
    return {corner, corner + size};
}

Vec2 Node::LocalPosition() const
{
    return AnchorPoint() + m_AnchoredPosition;
}

Node& Node::SetLocalPosition(Vec2 position)
{
    return SetAnchoredPosition(position - AnchorPoint());
}

Node& Node::SetScale(Vec2 scale)
{
    Scene::Assign(m_Scale, scale);
    return *this;
}

Node& Node::SetRotation(float degrees)
{
    Scene::Assign(m_Rotation, degrees);
    return *this;
}

Node& Node::SetFlip(float degrees)
{
    Scene::Assign(m_Flip, degrees);
    return *this;
}

Affine Node::LocalTransform() const
{
    // A flip is shown as a narrowing by the cosine: 60 degrees halves the width, 180 mirrors it.
    const float width = m_Flip == 0 ? 1 : std::cos(m_Flip * std::numbers::pi_v<float> / 180);
    return Affine::Of(LocalPosition(), m_Rotation, {m_Scale.x * width, m_Scale.y});
}

Affine Node::WorldTransform() const
{
    return m_Parent ? m_Parent->WorldTransform() * LocalTransform() : LocalTransform();
}

Node& Node::SetWorldPosition(Vec2 position)
{
    return SetLocalPosition(m_Parent->WorldToLocal(position));
}

Vec2 Node::WorldToLocal(Vec2 point) const
{
    const auto inverse = WorldTransform().Inverse();
    // A transform without an inverse, as with a scale of zero, maps every point to the origin.
    return inverse ? inverse->Apply(point) : Vec2(0, 0);
}

} // namespace mahjong
