/*
 * Runs timers as coroutines that wait and then call back. UniTimer gives its loop copies of all it
 * needs, so the loop does not depend on the timer object; NuboTimer's coroutine reads the object's
 * members and has to ask its token first. A mutex guards UniTimer's start and disposal, while
 * NuboTimer has none. The arithmetic at the end shares no state with the timers.
 */
#include "services/util/Timers.h"

#include "engine/Time.h"
#include "services/util/Logging.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace mahjong {
namespace {

Routine WaitLoop(Seconds duration, bool isPeriodic, Action elapsed, Cancellation cancellation,
                 std::shared_ptr<std::atomic<bool>> isWaiting)
{
    do {
        LogInfo("Timer tick at: {}", Time::UtcNow().ToString());
        *isWaiting = true;
        co_await Wait(std::chrono::round<std::chrono::milliseconds>(duration));
        *isWaiting = false;
        // The timer may have been disposed of during the wait, from another thread too, so the
        // token is asked before the handler is called.
        if (cancellation.IsCancelled()) {
            Log::Info("Timer cancelled!");
            co_return;
        }
        RunGuarded(elapsed);
    } while (isPeriodic && !cancellation.IsCancelled());
}

} // namespace

UniTimer::UniTimer(Seconds duration, bool isPeriodic, TimerElapsedHandler elapsed)
    : m_Duration(duration), m_IsPeriodic(isPeriodic), m_Elapsed(std::move(elapsed))
{
}

UniTimer::~UniTimer()
{
    Dispose();
}

std::unique_ptr<UniTimer> UniTimer::Delayed(Seconds duration, TimerElapsedHandler elapsed)
{
    return std::make_unique<UniTimer>(duration, false, std::move(elapsed));
}

void UniTimer::Start()
{
    const std::lock_guard lock(m_Mutex);
    if (m_IsDisposed) {
        Log::Info("Timer disposed.");
    } else if (m_Cancellation) {
        Log::Warning("Timer already started.");
    } else {
        // Stays set after a one-shot timer has elapsed, which is what makes a second Start end in
        // the warning above.
        const Cancellation& cancellation = m_Cancellation.emplace();
        Spawn(WaitLoop(m_Duration, m_IsPeriodic, m_Elapsed, cancellation, m_IsWaiting), cancellation);
        Log::Info("Timer started.");
    }
}

void UniTimer::Dispose()
{
    const std::lock_guard lock(m_Mutex);
    // Set even for a timer that was never started, so that a later Start is refused.
    m_IsDisposed = true;
    if (!m_Cancellation)
        return;
    m_Cancellation->Cancel();
    m_Cancellation.reset();
    // False when the handler itself disposes of the timer, since the loop clears the flag before
    // calling it.
    if (*m_IsWaiting)
        Log::Info("Timer cancelled (OperationCanceledException)!");
}

NuboTimer::NuboTimer(int durationMilliseconds, int repeatCount, Callback<int> onTimerTick, Action onTimerComplete,
                     Action onRepeat)
    : m_DurationMilliseconds(durationMilliseconds), m_RepeatCount(repeatCount), m_OnTimerTick(std::move(onTimerTick)),
      m_OnTimerComplete(std::move(onTimerComplete)), m_OnRepeat(std::move(onRepeat))
{
}

void NuboTimer::Start()
{
    if (m_Run && !m_Run->IsCancelled())
        return;
    // A new token for each run: a stopped coroutine keeps its own cancelled one and is not revived
    // by a restart.
    const Cancellation run = m_Run.emplace();
    Spawn(Run(run), run);
}

void NuboTimer::Stop()
{
    if (m_Run)
        m_Run->Cancel();
}

/// Any callback may stop or destroy the timer, so `run` is asked after each.
Routine NuboTimer::Run(Cancellation run)
{
    for (int repetition = 0; !run.IsCancelled() && repetition < m_RepeatCount; ++repetition) {
        // The token stands before the member because a callback may have destroyed the timer. A
        // duration of 250 ticks at 100, 200 and 300; a duration of 0 gives no tick and no wait.
        for (int elapsed = 0; !run.IsCancelled() && elapsed < m_DurationMilliseconds;) {
            co_await Wait(TIMER_TICK_INTERVAL * 1ms);
            elapsed += TIMER_TICK_INTERVAL;
            RunGuarded([&] { m_OnTimerTick(elapsed); });
        }
        if (!run.IsCancelled())
            RunGuarded(m_OnRepeat);
    }
    if (!run.IsCancelled())
        RunGuarded(m_OnTimerComplete);
    // Marks the run as over, so that Start works again.
    run.Cancel();
}

std::int64_t MathUtils::Fibonacci(int n, int offset)
{
    constexpr std::int64_t Largest = std::numeric_limits<std::int64_t>::max();
    std::int64_t previous = 0;
    std::int64_t current = 1;
    for (std::int64_t steps = std::int64_t(n) + offset; steps > 0; --steps) {
        // Compares before adding, as the sum itself could overflow. Four steps go through 1, 2, 3
        // and 5; zero or fewer steps leave 1.
        if (current > Largest - previous)
            return Largest;
        previous = std::exchange(current, current + previous);
    }
    return current;
}

Seconds MathUtils::DoublingDelay(int n, Seconds most)
{
    // With n = 3 this is 8 seconds, or 5 if that is the most. A huge n gives infinity, which the
    // minimum replaces.
    return std::min(Seconds(std::exp2(n)), most);
}

std::int64_t NumberExtensions::Clamp(std::int64_t value, std::int64_t min, std::int64_t max)
{
    if (max < min)
        throw std::invalid_argument("the range to clamp to is empty");
    return std::clamp(value, min, max);
}

} // namespace mahjong
