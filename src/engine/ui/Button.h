/// A control that reports taps.
#pragma once

#include "engine/ui/Control.h"

namespace mahjong {

class Button : public Control {
public:
    Multicast<> Clicked;

    void OnPointerClick(const PointerEvent&) override
    {
        if (IsInteractable())
            Clicked.Raise();
    }
};

} // namespace mahjong
