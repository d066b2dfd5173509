/*
 * Runs coroutines in chains: one `RoutineState` serves a started routine and the routines it
 * awaits, and `innermost` tells which of them to resume. Awaiting a routine moves `innermost` to
 * it, awaiting a `Suspension` stores the wait in the state, and `Scheduler::Resume` loops until a
 * wait is stored or the chain is over. Stopping and cancelling only mark a routine; a later pass
 * of the scheduler drops it and so destroys its locals.
 */
#include "engine/scene/Routine.h"

#include "core/Log.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace mahjong {

struct RoutineState {
    Routine outermost;
    Routine::Handle innermost; ///< The one to resume.
    std::optional<Cancellation> cancellation;
    std::optional<Suspension> suspension;
    Seconds suspendedAt{0};
    std::uint64_t suspendedInFrame = 0;
    bool isOver = false;

    bool IsLive() const { return !isOver && !(cancellation && cancellation->IsCancelled()); }
};

Routine::~Routine()
{
    // Empty after a move, since the coroutine then belongs to the other object.
    if (m_Handle)
        m_Handle.destroy();
}

void Routine::await_suspend(Handle caller)
{
    promise_type& promise = m_Handle.promise();
    promise.caller = caller;
    promise.state = caller.promise().state;
    // The awaited routine has not begun yet. Control falls back to the loop in
    // `Scheduler::Resume`, which finds it here and starts it.
    promise.state->innermost = m_Handle;
}

void Routine::await_resume() const
{
    // A failure goes on in the awaiting routine, which can catch it at its `co_await`.
    if (m_Handle.promise().failure)
        std::rethrow_exception(m_Handle.promise().failure);
}

void Suspension::await_suspend(Routine::Handle routine)
{
    routine.promise().state->suspension = std::move(*this);
}

Suspension NextFrame()
{
    return {};
}

Suspension EndOfFrame()
{
    return {.atEndOfFrame = true};
}

Suspension Wait(Seconds gameTime)
{
    return {.duration = gameTime};
}

Suspension WaitReal(Seconds realTime)
{
    // The end is fixed when this is called, not when it is awaited, and an end already reached
    // does not suspend at all.
    return WaitUntil([end = Time::Real() + realTime] { return Time::Real() >= end; });
}

Suspension WaitUntil(std::function<bool()> condition)
{
    return {.condition = std::move(condition)};
}

bool RoutineHandle::IsRunning() const
{
    const auto state = m_State.lock();
    return state && state->IsLive();
}

void RoutineHandle::Stop()
{
    if (const auto state = std::exchange(m_State, {}).lock())
        state->isOver = true;
}

void Spawn(Routine routine, Cancellation cancellation)
{
    // A `Routine` can only be moved; the shared pointer makes the lambda copyable.
    const auto start = [routine = std::make_shared<Routine>(std::move(routine)), cancellation] {
        Scene::Current().Routines().Start(std::move(*routine), cancellation);
    };
    if (IsMainThread())
        start();
    else
        RunOnMainThread(start);
}

void SpawnAfter(Seconds delay, Action action, Cancellation cancellation)
{
    Spawn(CallLater(std::move(action), delay), std::move(cancellation));
}

Routine CallLater(Action action, Seconds delay, std::optional<Seconds> period)
{
    co_await Wait(delay);
    RunGuarded(action);
    while (period) {
        co_await Wait(*period);
        RunGuarded(action);
    }
}

RoutineHandle Scheduler::Start(Routine routine, std::optional<Cancellation> cancellation)
{
    const Routine::Handle handle = routine.m_Handle;
    const auto state = std::make_shared<RoutineState>(std::move(routine), handle, std::move(cancellation));
    // Has to precede the first resume, because both kinds of await reach the state through the
    // promise.
    handle.promise().state = state.get();
    if (state->IsLive())
        Resume(*state);
    // A routine that ended in its first run is never listed, and its state goes when this returns.
    if (state->IsLive())
        m_Routines.push_back(state);
    return RoutineHandle(state);
}

void Scheduler::Advance(Seconds delta)
{
    m_Elapsed += delta;
    ++m_Frame;
}

void Scheduler::ResumeDue()
{
    ResumeWhere(false);
}

void Scheduler::ResumeAtEndOfFrame()
{
    ResumeWhere(true);
}

// Each list is moved out before its states die, so a routine started meanwhile lands in a fresh
// list for the next turn.
void Scheduler::Clear()
{
    // Destroying a routine's locals may start another.
    while (!m_Routines.empty())
        std::exchange(m_Routines, {});
}

void Scheduler::ResumeWhere(bool atEndOfFrame)
{
    // The count is taken beforehand, so routines started during the pass wait for a later one. The
    // index stays valid when the list grows.
    for (std::size_t i = 0, count = m_Routines.size(); i < count; ++i) {
        RoutineState& state = *m_Routines[i];
        if (!state.IsLive() || state.suspension->atEndOfFrame != atEndOfFrame)
            continue;
        bool isDue = false;
        // A condition that throws ends its routine.
        state.isOver |= !RunGuarded([&] { isDue = IsDue(state); });
        if (isDue)
            Resume(state);
    }

    std::vector<std::shared_ptr<RoutineState>> ended; // Destroyed only once the list is whole again.
    for (auto& state : m_Routines) {
        if (!state->IsLive())
            ended.push_back(std::move(state));
    }
    std::erase(m_Routines, nullptr);
}

bool Scheduler::IsDue(const RoutineState& state) const
{
    // Thirty frames of a sixtieth of a second have to count as half a second, whatever the rounding.
    constexpr Seconds Tolerance = 1us;
    const Suspension& wait = *state.suspension;
    // An end-of-frame wait is due in the very frame it began. Others need a later frame, even with
    // a duration of zero, and the condition is asked last. A wait of 0.5 s begun at 2.0 s is due
    // from 2.5 s, less the tolerance.
    return wait.atEndOfFrame ||
           (m_Frame > state.suspendedInFrame && m_Elapsed - state.suspendedAt + Tolerance >= wait.duration &&
            (!wait.condition || wait.condition()));
}

void Scheduler::Resume(RoutineState& state)
{
    // Cleared first, since a stored wait is what ends the loop.
    state.suspension.reset();
    while (!state.suspension && !state.isOver) {
        const Routine::Handle running = state.innermost;
        running.resume();
        if (!running.done())
            continue;
        // A finished routine hands back to the one awaiting it; without a caller it was the
        // outermost, and the chain is over.
        state.innermost = running.promise().caller;
        if (!state.innermost) {
            state.isOver = true;
            // Nobody awaits the outermost routine, so its failure is rethrown here, under the
            // guard.
            RunGuarded([&] { state.outermost.await_resume(); });
        }
    }
    state.suspendedAt = m_Elapsed;
    state.suspendedInFrame = m_Frame;
}

} // namespace mahjong
