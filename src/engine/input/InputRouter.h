/// Turns a frame's raw input into the events of engine/scene/Pointer.h and engine/input/Input.h.
#pragma once

#include "engine/EnginePart.h"
#include "engine/scene/Pointer.h"
#include "platform/InputEvent.h"

#include <optional>
#include <span>
#include <vector>

namespace mahjong {

class InputRouter : public EnginePart<InputRouter> {
public:
    void Post(InputEvent event) { m_Queued.push_back(std::move(event)); }

    /// Once a frame.
    void Deliver();

    /// Ends the press under way, if any, without a click.
    void CancelPress();

    std::span<const InputEvent> Events() const { return m_Events; }
    bool WasKeyPressed(Key key) const;
    Vec2 Position() const { return m_Pointer.position; }
    bool IsDown() const { return m_Press.has_value(); }

    Node* Focus() const { return m_Focus.Get(); }
    void SetFocus(Node* node);

    std::optional<float> dragThreshold; ///< Pixels.

private:
    struct Press {
        Ref<Node> pressed; ///< Has had the down and awaits the up.
        Ref<Node> dragged; ///< Will get the drag, should there be one.
        bool isDragging = false;
    };

    void Handle(const PointerInput& input);
    void Handle(const WheelInput& input);
    void Handle(const KeyInput& input);
    void Handle(const TextInput& input);

    void MoveTo(Vec2 position);
    void Drag();
    void BeginPress();
    void EndPress(bool mayClick);
    void Hover(Node* node);

    std::vector<InputEvent> m_Queued;
    std::vector<InputEvent> m_Events; ///< This frame's.
    std::vector<Key> m_PressedKeys;   ///< This frame's, but for those that the focus took.
    PointerEvent m_Pointer;
    std::optional<Press> m_Press;
    Ref<Node> m_Hovered;
    Ref<Node> m_Focus;
};

} // namespace mahjong
