/// Base of the widgets that the player works. They have no looks of their own: a template gives them graphics.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Pointer.h"

namespace mahjong {

/// Answers over its node's rectangle: the node's graphic becomes a hit target, or an invisible one is added.
class Control : public Component, public PressHandler {
public:
    /// One that is not interactable still takes the pointer, and does nothing with it.
    bool IsInteractable() const { return m_IsInteractable; }
    void SetInteractable(bool interactable) { m_IsInteractable = interactable; }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    bool m_IsInteractable = true;
};

/// Makes the node's graphic a hit target, first adding an invisible one if it has none.
void MakeHittable(Node& node);

} // namespace mahjong
