/// Plays a sound when its node is tapped.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Pointer.h"
#include "foundation/audio/AudioModule.h"

#include <string>

namespace mahjong {

class ClickAudio : public Component, public PressHandler {
public:
    std::string ClickName = "click";
    bool playAudio = true;

    void OnPointerClick(const PointerEvent&) override
    {
        if (playAudio)
            AudioModule::Instance().PlayAudioEffect(ClickName);
    }
};

} // namespace mahjong
