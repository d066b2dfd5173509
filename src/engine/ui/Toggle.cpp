/*
 * Switches a toggle and keeps its group's choice in step. SetOn stores the new state before it
 * informs the group, and BecomeChosen switches the previous choice off.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Node.h"

#include <utility>

namespace mahjong {

Toggle& Toggle::SetOn(bool on)
{
    if (std::exchange(m_IsOn, on) == on)
        return *this;
    if (m_Checkmark)
        m_Checkmark->SetActive(on);
    BecomeChosen();
    ValueChanged.Raise(on);
    return *this;
}

Toggle& Toggle::SetCheckmark(Node& checkmark)
{
    m_Checkmark = checkmark.SetActive(m_IsOn);
    return *this;
}

Toggle& Toggle::SetGroup(Ref<ToggleGroup> group)
{
    if (m_Group && m_Group->m_Chosen == this)
        m_Group->m_Chosen = nullptr;
    m_Group = std::move(group);
    BecomeChosen();
    return *this;
}

void Toggle::OnPointerClick(const PointerEvent&)
{
    // In a group a tap asks for on even when the toggle is on already, which SetOn ignores as no
    // change.
    if (IsInteractable())
        SetOn(!m_IsOn || m_Group);
}

void Toggle::BecomeChosen()
{
    if (!m_IsOn || !m_Group)
        return;
    // The choice is replaced first; the previous toggle, then off, returns early from its own
    // BecomeChosen.
    if (const Ref<Toggle> previous = std::exchange(m_Group->m_Chosen, this); previous && previous != this)
        previous->SetOn(false);
}

} // namespace mahjong
