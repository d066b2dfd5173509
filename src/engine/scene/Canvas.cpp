/*
 * Fits its node to the screen and refits it when the size changes. `ScaleFactor` weighs the two
 * ratios of screen to reference size, and `Fit` gives the node the screen's size divided by that
 * scale, so that scaled it covers the screen exactly.
 */
#include "engine/scene/Canvas.h"

#include "engine/scene/Scene.h"

#include <cmath>

namespace mahjong {

Canvas::Canvas(Vec2 referenceSize, int sortingOrder) : m_ReferenceSize(referenceSize), m_SortingOrder(sortingOrder) {}

void Canvas::SetMatchWidthOrHeight(float match)
{
    m_Match = match;
    Fit();
}

float Canvas::MatchWidthOrHeight() const
{
    const Vec2 ratio = ScreenSize() / m_ReferenceSize;
    return m_Match.value_or(ratio.x <= ratio.y ? 0 : 1);
}

float Canvas::ScaleFactor() const
{
    const Vec2 ratio = ScreenSize() / m_ReferenceSize;
    const float match = MatchWidthOrHeight();
    // At 540 by 1920 against 1080 by 1920 the ratios are 0.5 and 1. Unset, the match is 0 and the
    // scale 0.5, which makes the canvas 1080 by 3840 units.
    return std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
}

void Canvas::OnCreate()
{
    Fit();
    for (const Node* sibling : Owner().Parent()->Children()) {
        // Strictly higher, so canvases of equal order stay in the order of their creation.
        if (const Canvas* other = sibling->Get<Canvas>(); other && other->m_SortingOrder > m_SortingOrder) {
            Owner().SetSiblingIndex(sibling->SiblingIndex());
            return;
        }
    }
}

void Canvas::OnUpdate()
{
    if (m_FittedScreen == ScreenSize())
        return;
    ScreenResized.Raise();
    Fit();
}

void Canvas::Fit()
{
    m_FittedScreen = ScreenSize();
    const float scale = ScaleFactor();
    Owner().At({0, 0}).SetSize(m_FittedScreen / scale).SetScale(scale);
}

Vec2 Canvas::ScreenSize() const
{
    // At least one pixel each way, which keeps the scale above zero for the division in `Fit`.
    return glm::max(Scene::Current().Root().Size(), Vec2(1, 1));
}

} // namespace mahjong
