/// The clocks. In a headless run all of them are virtual, so nothing in the game may read the system's directly.
#pragma once

#include "core/DateTime.h"
#include "core/Seconds.h"

#include <cstdint>

namespace mahjong::Time {

/// How much game time this frame covers. Capped, so that a stall doesn't skip an animation. Main thread only.
Seconds Delta();

/// Game time: the sum of all deltas so far. Main thread only.
Seconds Elapsed();
std::uint64_t FrameCount();

/// Real time since the run began, pauses included. From any thread.
Seconds Real();

/// The device's wall clock, which the user can set. From any thread.
DateTime UtcNow();
DateTime LocalNow();

void SetTargetFrameRate(int framesPerSecond);

} // namespace mahjong::Time
