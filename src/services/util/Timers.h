/// The service layer's cancellable timers, which wait in game time, and the arithmetic of its retry delays.
#pragma once

#include "core/Callback.h"
#include "core/Seconds.h"
#include "engine/scene/Routine.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

namespace mahjong {

/// Elapses once or periodically, on the main thread. It may be started and disposed of from any thread.
class UniTimer {
public:
    using TimerElapsedHandler = Action;

    UniTimer(Seconds duration, bool isPeriodic, TimerElapsedHandler elapsed);
    ~UniTimer();

    /// A one-shot timer, not started yet.
    static std::unique_ptr<UniTimer> Delayed(Seconds duration, TimerElapsedHandler elapsed);

    /// A timer starts only once, even after it has elapsed.
    void Start();

    /// The handler is not called again.
    void Dispose();

private:
    const Seconds m_Duration;
    const bool m_IsPeriodic;
    const TimerElapsedHandler m_Elapsed;

    std::mutex m_Mutex;
    std::optional<Cancellation> m_Cancellation; ///< There from the start until disposal.
    std::shared_ptr<std::atomic<bool>> m_IsWaiting = std::make_shared<std::atomic<bool>>(false);
    bool m_IsDisposed = false;
};

/// A countdown in steps of 100 ms that can repeat. Main thread only.
class NuboTimer {
public:
    static constexpr int TIMER_TICK_INTERVAL = 100; ///< Milliseconds.

    /// `onTimerTick` gets the milliseconds that have passed in the current repetition.
    NuboTimer(int durationMilliseconds, int repeatCount, Callback<int> onTimerTick, Action onTimerComplete,
              Action onRepeat = {});
    NuboTimer(const NuboTimer&) = delete;
    NuboTimer& operator=(const NuboTimer&) = delete;
    ~NuboTimer() { Stop(); }

    /// Ignored while it runs.
    void Start();

    /// No callback runs afterwards.
    void Stop();

private:
    Routine Run(Cancellation run);

    int m_DurationMilliseconds;
    int m_RepeatCount;
    Callback<int> m_OnTimerTick;
    Action m_OnTimerComplete;
    Action m_OnRepeat;
    std::optional<Cancellation> m_Run; ///< Cancelled once the run is over.
};

namespace MathUtils {

/// Entry `n + offset` of 1, 1, 2, 3, 5, ... It stays at the largest number rather than overflow.
std::int64_t Fibonacci(int n, int offset = 0);

/// 2 to the power `n` seconds, but no more than `most`.
Seconds DoublingDelay(int n, Seconds most);

} // namespace MathUtils

namespace NumberExtensions {

/// Throws `std::invalid_argument` when `max` is below `min`.
std::int64_t Clamp(std::int64_t value, std::int64_t min, std::int64_t max);

} // namespace NumberExtensions
} // namespace mahjong
