/*
 * Builds a looping scale tween around the scale the node has when enabled, and takes it down again
 * on disable.
 */
#include "foundation/widgets/JellyAnimition.h"

#include "engine/Engine.h"
#include "engine/tween/Tween.h"

#include <cmath>
#include <numbers>

namespace mahjong {

namespace {

constexpr Seconds Duration = 6s;
constexpr int Swings = 12;
constexpr float Strength = 0.15f;
constexpr float Pi = std::numbers::pi_v<float>;
constexpr float Randomness = 20 * Pi / 180;

} // namespace

// Each swing stretches roughly the opposite way to the one before, and less far.
void JellyAnimition::OnEnable()
{
    const Vec2 rest = Owner().Scale();
    const Sequence shake(*this);
    float angle = Rng().Range(0.0f, 2 * Pi);
    for (int left = Swings; left > 0; --left) {
        // The reach shrinks evenly from 0.15 to 0.025, and the last swing returns to rest.
        const float reach = left == 1 ? 0 : Strength * float(left) / Swings;
        shake.Append(ScaleTo(Owner(), rest + reach * Vec2(std::cos(angle), std::sin(angle)), Duration / Swings));
        angle += Pi + Rng().Range(-Randomness, Randomness);
    }
    // Yoyo plays the swings backwards every other time, so the wobble swells again without a jump.
    shake.SetLoops(Forever, LoopType::Yoyo);
}

void JellyAnimition::OnDisable()
{
    // Killed first, or the tween could overwrite the scale set next.
    KillTweens(Owner());
    SetScale(1);
}

} // namespace mahjong
