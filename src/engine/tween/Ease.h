/// The standard easing curves.
#pragma once

namespace mahjong {

/// Each family comes as In, Out and InOut, in that order.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The progress at `t` from 0 to 1. Exactly 0 and 1 at the ends; some curves overshoot in between.
float Evaluate(Ease ease, float t);

} // namespace mahjong
