/*
 * Answers questions about the current frame's input from the state kept by the current
 * InputRouter, and finds what lies under a point by walking the current scene. HitTest goes down
 * from the root, carrying the transform along, while IsInteractable climbs from a node towards the
 * root. The two are separate, so a node in a group that is not interactable can still be hit and
 * cover what lies behind it.
 */
#include "engine/input/Input.h"

#include "engine/Screen.h"
#include "engine/input/InputRouter.h"
#include "engine/render/Graphic.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace mahjong {
namespace {

/// Enough that an unsteady hand still taps.
constexpr float LeastDragPixels = 8;
// A screen 1440 high gives 12 pixels; one 600 high gives 5, and the minimum of 8 wins.
constexpr float DragShareOfScreenHeight = 1.0f / 120;

bool HadPointerPhase(PointerInput::Phase phase)
{
    return std::ranges::any_of(Input::Events(), [phase](const InputEvent& event) {
        const auto* pointer = std::get_if<PointerInput>(&event);
        return pointer && pointer->phase == phase;
    });
}

bool IsInside(const Rect& rect, const Affine& toWorld, Vec2 position)
{
    // A transform that can't be inverted, such as a scale of zero, contains no point.
    const auto toLocal = toWorld.Inverse();
    return toLocal && rect.Contains(toLocal->Apply(position));
}

Node* TopmostAt(Node& node, const Affine& parentToWorld, Vec2 position)
{
    if (!node.IsActive())
        return nullptr;
    const Affine toWorld = parentToWorld * node.LocalTransform();
    bool isHit = false;
    bool isClipped = false;
    // A group that lets hits through returns at once, dropping the whole branch and a hit already
    // found on this node.
    for (const auto& owned : node.Components()) {
        const Component* component = owned.get();
        if (!component->IsEnabled())
            continue;
        if (const auto* graphic = dynamic_cast<const Graphic*>(component))
            isHit |= graphic->IsHitTarget() && IsInside(graphic->HitRect(), toWorld, position);
        else if (const auto* group = dynamic_cast<const CanvasGroup*>(component); group && !group->BlocksHits())
            return nullptr;
        else if (dynamic_cast<const ClipRect*>(component))
            isClipped = !toWorld.Bounds(node.LocalRect()).Contains(position);
    }
    // Later children are drawn over earlier ones and over their parent, so the last is tried first
    // and this node's own hit counts only when no child has one. Clipping skips the children but
    // not the node itself.
    for (int index = node.ChildCount() - 1; index >= 0 && !isClipped; --index) {
        if (Node* hit = TopmostAt(node.Child(index), toWorld, position))
            return hit;
    }
    return isHit ? &node : nullptr;
}

} // namespace

bool Input::WasKeyPressed(Key key)
{
    return InputRouter::Current().WasKeyPressed(key);
}

Vec2 Input::PointerPosition()
{
    return InputRouter::Current().Position();
}

bool Input::IsPointerDown()
{
    return InputRouter::Current().IsDown();
}

bool Input::WasPointerPressed()
{
    return HadPointerPhase(PointerInput::Phase::Down);
}

bool Input::WasPointerReleased()
{
    return HadPointerPhase(PointerInput::Phase::Up);
}

std::span<const InputEvent> Input::Events()
{
    return InputRouter::Current().Events();
}

float Input::DragThreshold()
{
    return InputRouter::Current().dragThreshold.value_or(
        std::max(LeastDragPixels, Screen::Size().y * DragShareOfScreenHeight));
}

void Input::SetDragThreshold(float pixels)
{
    InputRouter::Current().dragThreshold = pixels;
}

Node* Input::Focus()
{
    return InputRouter::Current().Focus();
}

void Input::SetFocus(Node* node)
{
    InputRouter::Current().SetFocus(node);
}

Node* Input::HitTest(Vec2 position)
{
    return TopmostAt(Scene::Current().Root(), {}, position);
}

bool Input::IsInteractable(const Node& node)
{
    const auto* group = node.Get<CanvasGroup>();
    // A disabled group is passed over, but the climb goes on, as a group further up can still
    // refuse.
    if (group && group->IsEnabled() && !group->IsInteractable())
        return false;
    return !node.Parent() || IsInteractable(*node.Parent());
}

} // namespace mahjong
