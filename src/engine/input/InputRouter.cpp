/*
 * Collects posted input and, in Deliver, turns it into handler calls and the per-frame state that
 * Input reads. Moves, presses and releases pass through MoveTo, which finds the node under the
 * pointer, updates the hover and carries on a drag. A press fixes its receivers in m_Press until
 * EndPress takes them out. Handlers may call back into the router, so state is changed before they
 * are told of it.
 */
#include "engine/input/InputRouter.h"

#include "core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace mahjong {
namespace {

/// Calls a method of each of the node's running handlers. They may add components or destroy the node meanwhile.
template <class Handler, class... Params, class... Args>
void Send(const Ref<Node>& node, void (Handler::*method)(Params...), Args... arguments)
{
    // The index and the size read afresh survive a handler that adds components, where iterators
    // might not; what it appends is called too.
    for (std::size_t index = 0; node && index < node->Components().size(); ++index) {
        Component* component = node->Components()[index].get();
        if (auto* handler = dynamic_cast<Handler*>(component); handler && component->IsActiveAndEnabled())
            RunGuarded([&] { (handler->*method)(arguments...); });
    }
}

template <class Handler>
Node* Receiver(const Ref<Node>& hit)
{
    return hit ? Input::ReceiverOf<Handler>(*hit) : nullptr;
}

} // namespace

void InputRouter::Deliver()
{
    // Done before any event is handled, so that this frame's keys are recorded as pressed instead
    // of going to a node out of play. No OnFocusChanged is sent here.
    if (m_Focus && !m_Focus->IsActiveInScene())
        m_Focus = nullptr;
    m_PressedKeys.clear();
    // What a handler posts during the loop lands in the emptied queue and waits for the next
    // Deliver.
    m_Events = std::exchange(m_Queued, {});
    for (std::size_t index = 0; index < m_Events.size(); ++index) {
        // A fast mouse reports many moves a frame, and each would cost a hit test.
        const auto isMove = [this](std::size_t at) {
            const auto* pointer = at < m_Events.size() ? std::get_if<PointerInput>(&m_Events[at]) : nullptr;
            return pointer && pointer->phase == PointerInput::Phase::Move;
        };
        // Only the last of a run of moves is handled: of Move, Move, Down, the second and third.
        // The delta still covers the whole way, as skipped moves leave m_Pointer alone.
        if (!isMove(index) || !isMove(index + 1))
            std::visit([this](const auto& input) { Handle(input); }, m_Events[index]);
    }
}

void InputRouter::CancelPress()
{
    EndPress(false);
}

bool InputRouter::WasKeyPressed(Key key) const
{
    return std::ranges::count(m_PressedKeys, key) > 0;
}

void InputRouter::SetFocus(Node* node)
{
    if (m_Focus == node)
        return;
    // The old node's handler may itself move the focus. The check below then keeps a node that has
    // already lost it from being told that it gained it.
    Send(std::exchange(m_Focus, node), &KeyboardHandler::OnFocusChanged, false);
    if (m_Focus == node)
        Send(m_Focus, &KeyboardHandler::OnFocusChanged, true);
}

void InputRouter::Handle(const PointerInput& input)
{
    switch (input.phase) {
    case PointerInput::Phase::Move:
        MoveTo(input.position);
        break;
    case PointerInput::Phase::Down:
        // A second Down without an Up ends the earlier press first, while m_Pointer still holds
        // its last position.
        CancelPress();
        MoveTo(input.position);
        BeginPress();
        break;
    case PointerInput::Phase::Up:
        MoveTo(input.position);
        EndPress(true);
        break;
    case PointerInput::Phase::Leave:
        // Only the hover ends; a press under way stays in m_Press.
        Hover(nullptr);
        break;
    }
}

void InputRouter::Handle(const WheelInput& input)
{
    // The pointer hasn't moved, but the scene under it may have, so the hit is looked up again.
    MoveTo(m_Pointer.position);
    PointerEvent event = m_Pointer;
    event.wheel = input.notches;
    Send(Receiver<WheelHandler>(event.hit), &WheelHandler::OnWheel, event);
}

void InputRouter::Handle(const KeyInput& input)
{
    if (m_Focus)
        Send(m_Focus, &KeyboardHandler::OnKey, input);
    else if (!input.isRepeat)
        m_PressedKeys.push_back(input.key);
}

void InputRouter::Handle(const TextInput& input)
{
    Send(m_Focus, &KeyboardHandler::OnText, std::string_view(input.text));
}

void InputRouter::MoveTo(Vec2 position)
{
    m_Pointer.delta = position - m_Pointer.position;
    m_Pointer.position = position;
    m_Pointer.hit = Input::HitTest(position);
    Hover(Receiver<HoverHandler>(m_Pointer.hit));
    if (m_Press && m_Press->dragged && m_Pointer.delta != Vec2(0, 0))
        Drag();
}

void InputRouter::Drag()
{
    // A copy, because a handler called below may end the press and empty m_Press.
    const Ref<Node> dragged = m_Press->dragged;
    if (!m_Press->isDragging) {
        // Measured from where the press began, so that many small moves add up.
        if (glm::distance(m_Pointer.position, m_Pointer.pressPosition) <= Input::DragThreshold())
            return;
        m_Press->isDragging = true;
        // When another node has the press, it gets its up now and, being cleared from m_Press, no
        // click later. A node that handles both keeps its press until EndPress.
        const Ref<Node> robbed = m_Press->pressed == dragged ? nullptr : std::exchange(m_Press->pressed, nullptr);
        Send(dragged, &DragHandler::OnBeginDrag, m_Pointer);
        Send(robbed, &PressHandler::OnPointerUp, m_Pointer);
    }
    Send(dragged, &DragHandler::OnDrag, m_Pointer);
}

void InputRouter::BeginPress()
{
    m_Pointer.pressPosition = m_Pointer.position;
    m_Pointer.delta = {0, 0};
    const Press press{Receiver<PressHandler>(m_Pointer.hit), Receiver<DragHandler>(m_Pointer.hit)};
    m_Press = press;
    SetFocus(Receiver<KeyboardHandler>(m_Pointer.hit));
    Send(press.pressed, &PressHandler::OnPointerDown, m_Pointer);
}

void InputRouter::EndPress(bool mayClick)
{
    // Emptied first, so that a handler which cancels the press finds none and nothing is sent
    // twice.
    const auto press = std::exchange(m_Press, std::nullopt);
    if (!press)
        return;
    // Settled before OnPointerUp, whose handler may change the scene. A click needs the release to
    // reach the same receiver as the press.
    const bool isClick = mayClick && press->pressed == Receiver<PressHandler>(m_Pointer.hit);
    Send(press->pressed, &PressHandler::OnPointerUp, m_Pointer);
    if (isClick)
        Send(press->pressed, &PressHandler::OnPointerClick, m_Pointer);
    if (press->isDragging)
        Send(press->dragged, &DragHandler::OnEndDrag, m_Pointer);
}

void InputRouter::Hover(Node* node)
{
    if (m_Hovered == node)
        return;
    Send(std::exchange(m_Hovered, node), &HoverHandler::OnPointerExit, m_Pointer);
    Send(m_Hovered, &HoverHandler::OnPointerEnter, m_Pointer);
}

} // namespace mahjong
