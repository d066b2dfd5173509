/*
 * Turns calls on tween handles into changes to the states that are added to the current scene's
 * tweens. Handles hold weak pointers, so once a state is gone, setters do nothing and queries give
 * false or zero. A sequence places its steps by two times: its duration, where an appended step
 * starts, and `lastAppendedAt`, where a joined one does.
 */
#include "engine/tween/Tween.h"

#include "engine/scene/Scene.h"
#include "engine/tween/TweenState.h"

namespace mahjong {
namespace {

template <class State, class... Args>
std::shared_ptr<State> Launch(Args&&... args)
{
    auto state = std::make_shared<State>(std::forward<Args>(args)...);
    Scene::Current().Tweens().Add(state);
    return state;
}

template <class Value>
void Set(const std::weak_ptr<TweenState>& handle, Value TweenState::*member, Value value)
{
    if (const auto state = handle.lock())
        (*state).*member = std::move(value);
}

std::shared_ptr<SequenceState> LockSequence(const std::weak_ptr<TweenState>& handle)
{
    // The cast is unchecked. It holds because a Sequence handle is either empty or made by the
    // constructor that launches a SequenceState.
    return std::static_pointer_cast<SequenceState>(handle.lock());
}

} // namespace

Tween Tween::SetEase(Ease ease) const
{
    Set(m_State, &TweenState::ease, ease);
    return *this;
}

Tween Tween::SetDelay(Seconds delay) const
{
    Set(m_State, &TweenState::delay, delay);
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const
{
    Set(m_State, &TweenState::loops, count);
    Set(m_State, &TweenState::loopType, type);
    return *this;
}

Tween Tween::OnUpdate(Action action) const
{
    Set(m_State, &TweenState::onUpdate, std::move(action));
    return *this;
}

Tween Tween::OnComplete(Action action) const
{
    Set(m_State, &TweenState::onComplete, std::move(action));
    return *this;
}

Tween Tween::Pause() const
{
    Set(m_State, &TweenState::isPaused, true);
    return *this;
}

Tween Tween::Play() const
{
    Set(m_State, &TweenState::isPaused, false);
    return *this;
}

void Tween::Kill(bool complete) const
{
    // The locked pointer keeps the state alive until Kill returns, even if its other holders let
    // go of it meanwhile.
    if (const auto state = m_State.lock())
        state->Kill(complete);
}

bool Tween::IsActive() const
{
    const auto state = m_State.lock();
    return state && state->IsLive() && !state->isComplete;
}

bool Tween::IsPlaying() const
{
    return IsActive() && !m_State.lock()->isPaused;
}

Seconds Tween::Duration() const
{
    const auto state = m_State.lock();
    return state ? state->duration : 0s;
}

Sequence::Sequence(const TweenTarget& owner) : Tween(Launch<SequenceState>(owner.GetNode())) {}

Sequence Sequence::Append(const Tween& step) const
{
    // Moving the mark to the end makes Join do the rest. With 0.5 s so far, this step starts at
    // 0.5 s, and so does one joined right after it.
    if (const auto sequence = LockSequence(m_State))
        sequence->lastAppendedAt = sequence->duration;
    return Join(step);
}

Sequence Sequence::Join(const Tween& step) const
{
    const auto sequence = LockSequence(m_State);
    return sequence ? Insert(sequence->lastAppendedAt, step) : *this;
}

Sequence Sequence::Insert(Seconds at, const Tween& step) const
{
    const auto sequence = LockSequence(m_State);
    // Both states must still exist, otherwise the sequence stays as it is.
    if (auto state = step.m_State.lock(); sequence && state)
        sequence->Insert(at, std::move(state));
    return *this;
}

Sequence Sequence::AppendInterval(Seconds interval) const
{
    // The exchange returns the old duration, so the mark is left where the gap begins. Adding 0.2
    // s to 0.5 s puts the next appended step at 0.7 s, but a joined one at 0.5 s, alongside the
    // gap.
    if (const auto sequence = LockSequence(m_State))
        sequence->lastAppendedAt = std::exchange(sequence->duration, sequence->duration + interval);
    return *this;
}

Sequence Sequence::AppendCallback(Action action) const
{
    if (const auto sequence = LockSequence(m_State))
        sequence->lastAppendedAt = sequence->duration;
    return InsertCallback(Duration(), std::move(action));
}

Sequence Sequence::InsertCallback(Seconds at, Action action) const
{
    if (const auto sequence = LockSequence(m_State)) {
        // The callback rides on a step with no start function, as that step's `onComplete`. It is
        // made without Launch, so it isn't added to the scene's tweens and is handed to the
        // sequence alone.
        auto step = std::make_shared<ValueState>(sequence->target, nullptr);
        step->onComplete = std::move(action);
        sequence->Insert(at, std::move(step));
    }
    return *this;
}

void KillTweens(const TweenTarget& target, bool complete)
{
    if (const Node* node = target.GetNode().Get())
        Scene::Current().Tweens().Kill(*node, complete);
}

Tween Animate(const TweenTarget& target, Seconds duration, std::function<ProgressFunction(Node&)> start)
{
    const auto state = Launch<ValueState>(target.GetNode(), std::move(start));
    // A negative duration counts as zero.
    state->duration = std::max(duration, Seconds(0));
    return Tween(state);
}

} // namespace mahjong
