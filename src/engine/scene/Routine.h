/// Routines: coroutines that the frame loop resumes.
///
///     Routine HomePanel::CountDown(Seconds step)   // parameters by value, and never a capturing lambda
///     {
///         for (;;) {
///             co_await Wait(step);
///             RefreshTime();
///         }
///     }
///     m_Countdown = StartRoutine(CountDown(1s));
///
/// A routine can await `NextFrame()`, `EndOfFrame()`, `Wait`, `WaitReal`, `WaitUntil` and another routine.
#pragma once

#include "core/Callback.h"
#include "core/Seconds.h"

#include <atomic>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace mahjong {

struct RoutineState;

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineState* state = nullptr; ///< Shared with the routines that await this one.
        Handle caller;                 ///< The routine that awaits this one, if any.
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    ~Routine();

    bool await_ready() const { return false; }
    void await_suspend(Handle caller);
    void await_resume() const;

private:
    friend class Scheduler;

    explicit Routine(Handle handle) : m_Handle(handle) {}

    Handle m_Handle;
};

/// What a routine is waiting for.
struct [[nodiscard]] Suspension {
    bool atEndOfFrame = false;
    Seconds duration{0};             ///< Of game time.
    std::function<bool()> condition; ///< Asked once a frame.

    bool await_ready() const { return condition && condition(); }
    void await_suspend(Routine::Handle routine);
    void await_resume() const {}
};

Suspension NextFrame();
Suspension EndOfFrame();
Suspension Wait(Seconds gameTime); ///< Always until the next frame at least.
Suspension WaitReal(Seconds realTime);

/// Make the condition a named local before awaiting: GCC 12 destroys a capturing lambda twice when it is written
/// inside a `co_await` expression.
Suspension WaitUntil(std::function<bool()> condition);

/// A started routine or a delayed call. An empty or finished one is harmless, and dropping it stops nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : m_State(std::move(state)) {}

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }

    /// Also empties the handle. A routine that stops itself runs on to its next wait.
    void Stop();

private:
    std::weak_ptr<RoutineState> m_State;
};

/// Ends the routines that were spawned with it or with a copy of it. From any thread.
class Cancellation {
public:
    void Cancel() const { *m_Flag = true; }
    bool IsCancelled() const { return *m_Flag; }

private:
    std::shared_ptr<std::atomic<bool>> m_Flag = std::make_shared<std::atomic<bool>>(false);
};

/// Runs a routine that belongs to no object, until it ends or is cancelled. On the main thread it runs at once up to
/// its first wait; called from another thread, it switches to the main thread first.
void Spawn(Routine routine, Cancellation cancellation = {});

/// Spawns a single call after `delay` of game time. From any thread.
void SpawnAfter(Seconds delay, Action action, Cancellation cancellation = {});

} // namespace mahjong
