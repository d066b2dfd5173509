/// The machine's clocks. Game code reads engine/Time.h instead, which can be virtual.
#pragma once

#include "core/DateTime.h"
#include "core/Seconds.h"

namespace mahjong::SystemClock {

/// Never goes back, and runs on while the machine sleeps.
Seconds SinceBoot();

DateTime UtcNow();

} // namespace mahjong::SystemClock
