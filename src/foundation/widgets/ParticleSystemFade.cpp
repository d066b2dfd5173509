/*
 * Starts one linear tween for each graphic, all with the same end value and duration, so that they
 * finish together.
 */
#include "foundation/widgets/ParticleSystemFade.h"

#include "core/Log.h"
#include "engine/render/Graphic.h"
#include "engine/tween/Tween.h"

namespace mahjong {

void ParticleSystemFade::FadeOut(float endValue, Seconds time)
{
    for (Graphic* graphic : Owner().GetAllInChildren<Graphic>()) {
        FadeTo(graphic, endValue, time).SetEase(Ease::Linear);
        Log::Info("1111");
    }
}

} // namespace mahjong
