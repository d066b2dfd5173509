/// Hands every pointer and selection event of its node to callbacks. A press selects the node until the next press
/// elsewhere; meanwhile the arrow keys are moves.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Pointer.h"

namespace mahjong {

class TouchEventListener : public Component, public PressHandler, public DragHandler, public HoverHandler {
public:
    using VoidDelegate = Callback<Node&>;
    using VoidDragDelegate = Callback<Node&, const PointerEvent&>;

    /// The node's listener, added if it has none.
    static TouchEventListener& Get(Node& node);

    VoidDelegate onClick;
    VoidDelegate onDown;
    VoidDelegate onEnter;
    VoidDelegate onExit;
    VoidDelegate onUp;
    VoidDelegate onSelect;
    VoidDelegate onUpdateSelect; ///< Every frame while it is selected.
    VoidDragDelegate onDragBengin;
    VoidDragDelegate onDrag;
    VoidDragDelegate onDragEnd;
    VoidDelegate onMove;

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { onUp(Owner()); }
    void OnPointerClick(const PointerEvent&) override { onClick(Owner()); }
    void OnPointerEnter(const PointerEvent&) override { onEnter(Owner()); }
    void OnPointerExit(const PointerEvent&) override { onExit(Owner()); }
    void OnBeginDrag(const PointerEvent& event) override { onDragBengin(Owner(), event); }
    void OnDrag(const PointerEvent& event) override { onDrag(Owner(), event); }
    void OnEndDrag(const PointerEvent& event) override { onDragEnd(Owner(), event); }

protected:
    void OnUpdate() override;
    void OnDisable() override { m_PressFrame.reset(); }

private:
    std::optional<std::uint64_t> m_PressFrame; ///< None while it is not selected.
};

} // namespace mahjong
