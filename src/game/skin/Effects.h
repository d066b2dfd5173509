/// Light, sparkle and idle motion. Each runs whenever its node is active and starts afresh when that is shown again, so
/// an effect for later is added inactive. None takes taps.
#pragma once

#include "game/skin/Basics.h"

namespace mahjong::Skin {

/// A soft light that breathes, usually 400 across. Add it before what it lights.
Node& AddGlow(Node& parent, std::string name, const Place& place = {}, Color color = Palette::Sunlight);

/// Slowly turning rays, usually 900 across. Add them before the prize.
Node& AddRays(Node& parent, std::string name, const Place& place = {}, Color color = Palette::Sunlight);

/// Twinkles here and there within the place, usually 300 across.
Node& AddSparkles(Node& parent, std::string name, const Place& place = {});

/// One ring and one spray of sparks, out to the width of the place, usually 500.
Node& AddBurst(Node& parent, std::string name, const Place& place = {}, Color color = Palette::Sunlight);
/// The same, removing itself afterwards.
void PlayBurst(Node& parent, const Place& place = {}, Color color = Palette::Sunlight);

/// One volley of confetti from each side of the parent's centre, which fills a screen.
Node& AddConfetti(Node& parent, std::string name);

/// Copies of a sprite, such as "effects/petal", that keep drifting down through the place.
Node& AddDrift(Node& parent, std::string name, std::string_view sprite, const Place& place);

/// Sparks that its parent leaves behind as it moves.
Node& AddTrail(Node& parent, std::string name, Color color = Palette::Sunlight);

/// Idle motion, one to a node. `Pulse` owns the node's scale, so on a button use it on a group around the button.
Node& Pulse(Node& node, float scale = 1.06f);
Node& Bob(Node& node, float height = 12);
Node& Wiggle(Node& node); ///< A short rattle every few seconds: "open me".

} // namespace mahjong::Skin
