/// Tells whoever started an effect that its particles or its animation have ended.
#pragma once

#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Node.h"

namespace mahjong {

class EffectAniEvent : public Component {
public:
    using OnParticleSystemStoppedEvent = Callback<Node&>;
    using OnAnimatonCompletedEvent = Callback<Node&>;

    OnParticleSystemStoppedEvent HandleParticleSystemStoppedEvent;
    OnAnimatonCompletedEvent HandleAnimatonCompletedEvent;

    /// For an animation to call at its end.
    void OnAnimatonCompleted() { HandleAnimatonCompletedEvent(Owner()); }

protected:
    void OnStart() override
    {
        if (auto* particles = Owner().Get<ParticleSystem>())
            particles->Stopped.Add(Bind(this, [this] { HandleParticleSystemStoppedEvent(Owner()); }));
    }
};

} // namespace mahjong
