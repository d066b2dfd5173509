/// What a component implements to get input. The topmost graphic under the pointer is hit; each kind of event then
/// goes to the nearest node, from that one upwards, that has an active and enabled component of the interface.
#pragma once

#include "core/Math.h"
#include "core/Ref.h"

namespace mahjong {

class Node;

/// Positions are in world space.
struct PointerEvent {
    Vec2 position{0, 0};
    Vec2 delta{0, 0}; ///< Since the previous event.
    Vec2 pressPosition{0, 0};
    Vec2 wheel{0, 0}; ///< Notches, positive away from the user.
    Ref<Node> hit;    ///< The node under the pointer now.
};

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Follows every down, wherever the pointer is by then, and also when another node takes the press over as a drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After the up, when the pointer is still over the node and no other node took the press.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

class DragHandler {
public:
    /// Once the pressed pointer has moved beyond the drag threshold.
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    /// After the up.
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~HoverHandler() = default;
};

class WheelHandler {
public:
    virtual void OnWheel(const PointerEvent&) = 0;

protected:
    ~WheelHandler() = default;
};

} // namespace mahjong
