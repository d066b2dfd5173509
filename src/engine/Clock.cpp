/*
 * Answers questions about time from the machine's clocks or, given a start time, from counters
 * that move only through Pass and SkipWallClock. The Time functions hold no state of their own and
 * forward to the current clock or scene.
 */
#include "engine/Clock.h"

#include "engine/Time.h"
#include "engine/scene/Scene.h"
#include "platform/SystemClock.h"

#include <algorithm>
#include <cmath>

namespace mahjong {
namespace {

/// Sixty virtual frames have to come out as a whole second, not a hair short of one.
Seconds ToMicroseconds(double seconds)
{
    return Seconds(std::round(seconds * 1e6) / 1e6);
}

} // namespace

Clock::Clock(std::optional<DateTime> virtualStart) : m_VirtualStart(virtualStart), m_RealStart(SystemClock::SinceBoot())
{
}

Seconds Clock::Real() const
{
    return IsVirtual() ? ToMicroseconds(m_Passed) : SystemClock::SinceBoot() - m_RealStart;
}

DateTime Clock::UtcNow() const
{
    if (!IsVirtual())
        return SystemClock::UtcNow();
    // A start of 12:00:00 with 2 seconds passed and 60 skipped reads 12:01:02, while Real gives 2.
    return m_VirtualStart->WithKind(DateTimeKind::Utc) + Real() + Seconds(m_Skipped);
}

Seconds Time::Delta()
{
    return Scene::Current().Delta();
}

Seconds Time::Elapsed()
{
    return Scene::Current().Routines().Elapsed();
}

std::uint64_t Time::FrameCount()
{
    return Scene::Current().Routines().Frame();
}

Seconds Time::Real()
{
    return Clock::Current().Real();
}

DateTime Time::UtcNow()
{
    return Clock::Current().UtcNow();
}

DateTime Time::LocalNow()
{
    return UtcNow().ToLocalTime();
}

void Time::SetTargetFrameRate(int framesPerSecond)
{
    // Zero and negative rates count as 1, which keeps the division sound.
    Clock::Current().framePeriod = Seconds(1.0 / std::max(framesPerSecond, 1));
}

} // namespace mahjong
