/// A control that a tap switches on and off, alone or as one choice of several.
#pragma once

#include "engine/ui/Control.h"

namespace mahjong {

class Toggle;

/// At most one of its toggles is on, and a tap can't switch that one off.
class ToggleGroup : public Component {
    friend class Toggle;

    Ref<Toggle> m_Chosen;
};

class Toggle : public Control {
public:
    Multicast<bool> ValueChanged;

    bool IsOn() const { return m_IsOn; }
    /// Raises `ValueChanged` when it is a change, after the group's other toggle has reported going off.
    Toggle& SetOn(bool on);

    /// A node that is active only while the toggle is on.
    Toggle& SetCheckmark(Node& checkmark);
    Toggle& SetGroup(Ref<ToggleGroup> group);

    void OnPointerClick(const PointerEvent&) override;

private:
    void BecomeChosen();

    Ref<Node> m_Checkmark;
    Ref<ToggleGroup> m_Group;
    bool m_IsOn = false;
};

} // namespace mahjong
