/*
 * Reads two system clocks: CLOCK_BOOTTIME, which counts time asleep, and the wall clock, counted
 * from the start of 1970.
 */
#include "platform/SystemClock.h"

#include <ctime>

namespace mahjong {

Seconds SystemClock::SinceBoot()
{
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

DateTime SystemClock::UtcNow()
{
    return DateTime::FromUnixSeconds(0) + std::chrono::system_clock::now().time_since_epoch();
}

} // namespace mahjong
