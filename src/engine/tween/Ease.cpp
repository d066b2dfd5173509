/*
 * Computes eased progress from one formula per family, that of its In form, and derives Out and
 * InOut from it by turning it round and halving it.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace mahjong {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// Four parabolas of equal steepness that meet at 1. At t = 0.5 the second applies: 7.5625 * (0.5 -
// 0.5455)^2 + 0.75 = 0.766.
float Bounce(float t)
{
    const auto arc = [t](float middle, float floor) { return 7.5625f * (t - middle) * (t - middle) + floor; };
    if (t < 1 / 2.75f)
        return arc(0, 0);
    if (t < 2 / 2.75f)
        return arc(1.5f / 2.75f, 0.75f);
    return t < 2.5f / 2.75f ? arc(2.25f / 2.75f, 0.9375f) : arc(2.625f / 2.75f, 0.984375f);
}

/// The other two forms of a family are this one mirrored, and both joined.
float EaseIn(Ease family, float t, bool isHalf)
{
    // Half the way needs a stronger pull to swing out by the same tenth.
    const float pull = isHalf ? 2.59491f : 1.70158f;
    switch (family) {
    case Ease::InSine:
        return 1 - std::cos(t * Pi / 2);
    case Ease::InQuad:
        return t * t;
    case Ease::InCubic:
        return t * t * t;
    case Ease::InQuart:
        return t * t * t * t;
    case Ease::InExpo:
        return std::exp2(10 * t - 10);
    case Ease::InBack:
        return t * t * ((pull + 1) * t - pull);
    case Ease::InElastic:
        return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * Pi / 3);
    default:
        return 1 - Bounce(1 - t);
    }
}

} // namespace

float Evaluate(Ease ease, float t)
{
    // Some formulas miss the ends: InExpo at 0 would give 2^-10, not 0.
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    if (ease == Ease::Linear)
        return t;

    // Relies on the order of the enum. OutQuad is 5, so its form is (5 - 1) % 3 = 1 and its family
    // 5 - 1 = 4, InQuad. Linear would give -1 and has returned already.
    const int form = (int(ease) - int(Ease::InSine)) % 3;
    const Ease family = Ease(int(ease) - form);
    if (form == 0)
        return EaseIn(family, t, false);
    if (form == 1)
        return 1 - EaseIn(family, 1 - t, false);
    return t < 0.5f ? EaseIn(family, 2 * t, true) / 2 : 1 - EaseIn(family, 2 - 2 * t, true) / 2;
}

} // namespace mahjong
