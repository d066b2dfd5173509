/// What engine/Time.h reads: the machine's clocks, or virtual ones that move only as they are told.
#pragma once

#include "core/DateTime.h"
#include "core/Seconds.h"
#include "engine/EnginePart.h"

#include <atomic>
#include <cstdint>
#include <optional>

namespace mahjong {

class Clock : public EnginePart<Clock> {
public:
    /// Virtual when it is given the time to start at.
    explicit Clock(std::optional<DateTime> virtualStart);

    bool IsVirtual() const { return m_VirtualStart.has_value(); }
    Seconds Real() const;
    DateTime UtcNow() const;

    /// These two move virtual clocks: both of them, and the wall clock alone.
    void Pass(Seconds span) { m_Passed += span.count(); }
    void SkipWallClock(Seconds span) { m_Skipped += span.count(); }

    Seconds framePeriod{1.0 / 60}; ///< What a window aims at.

private:
    const std::optional<DateTime> m_VirtualStart;
    const Seconds m_RealStart;
    std::atomic<double> m_Passed = 0;  ///< Seconds.
    std::atomic<double> m_Skipped = 0; ///< Seconds.
};

} // namespace mahjong
