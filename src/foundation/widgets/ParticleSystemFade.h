/// Fades every graphic on its node and below it, each by itself.
#pragma once

#include "engine/scene/Component.h"

namespace mahjong {

class ParticleSystemFade : public Component {
public:
    void FadeOut(float endValue, Seconds time);
};

} // namespace mahjong
