/// Keys, typing and the state of the pointer. Presses and drags go to the handlers of engine/scene/Pointer.h. There is
/// one pointer: the left mouse button or the first finger.
#pragma once

#include "core/Math.h"
#include "engine/scene/Node.h"
#include "platform/InputEvent.h"

#include <span>
#include <string_view>

namespace mahjong {

/// What a component implements to be typed into. Its node takes the focus when it, or a node below it, is pressed, and
/// loses it to a press elsewhere or by leaving play. Meanwhile it gets every key, and `Input::WasKeyPressed` none.
class KeyboardHandler {
public:
    virtual void OnFocusChanged(bool /*hasFocus*/) {}
    virtual void OnText(std::string_view) {}
    virtual void OnKey(const KeyInput&) {}

protected:
    ~KeyboardHandler() = default;
};

namespace Input {

/// True in the frame in which the key went down.
bool WasKeyPressed(Key key);

/// In world space.
Vec2 PointerPosition();
bool IsPointerDown();

/// True in the frame of a press or a release, whatever was under the pointer.
bool WasPointerPressed();
bool WasPointerReleased();

/// All of this frame's input as it came, for immediate-mode code.
std::span<const InputEvent> Events();

/// How many pixels a pressed pointer may stray before it drags. Until it is set, it follows the screen's height.
float DragThreshold();
void SetDragThreshold(float pixels);

/// The node with the keyboard's focus; null for none.
Node* Focus();
void SetFocus(Node* node);

/// The topmost hit target at a point of world space; null when there is none.
Node* HitTest(Vec2 position);

/// Whether no canvas group at or above the node keeps events from it.
bool IsInteractable(const Node& node);

/// The node that gets a `Handler`'s events when `hit` is under the pointer; null when none does.
template <class Handler>
Node* ReceiverOf(Node& hit)
{
    for (Node* node = IsInteractable(hit) ? &hit : nullptr; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            if (dynamic_cast<Handler*>(component.get()) && component->IsActiveAndEnabled())
                return node;
        }
    }
    return nullptr;
}

} // namespace Input
} // namespace mahjong
