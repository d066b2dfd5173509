/*
 * Plays tweens by turning a time into a loop and a share of that loop, which each kind of tween
 * then shows. The runner adds frame time to the tweens it owns, and `Seek` does the rest: it waits
 * for the delay, crosses loops, shows the state and runs the callbacks. A sequence is itself such
 * a tween, and showing it seeks its steps forwards or back. Callbacks may kill or add tweens, so
 * liveness is tested again after them and dead entries are removed only after the runner's pass.
 */
#include "engine/tween/TweenState.h"

#include "core/Log.h"
#include "engine/tween/TweenRunner.h"

#include <algorithm>
#include <cmath>

namespace mahjong {
namespace {

/// Keeps the rounding of summed frame times and of single-precision progress from costing a frame.
constexpr Seconds Tolerance = 10us;

} // namespace

bool TweenState::IsLive() const
{
    const Node* node = target.Get();
    return !m_IsKilled && node && !node->IsDestroyed();
}

void TweenState::Seek(Seconds time)
{
    m_Time = time;
    // The delay holds back only a tween that has not started. A started one can be sought to
    // before its delay and then shows its beginning.
    if (!IsLive() || (!m_HasStarted && time + Tolerance < delay))
        return;
    m_HasStarted = true;

    // With a delay of 1 s and 3 loops of 2 s the total is 7 s. Time 4 s gives loopsPlayed 1.5, so
    // loop 1 at share 0.5; time 7 s gives loop 2 at share 1, not loop 3 at share 0. An endless
    // tween ends only as a step, at the length its sequence has reckoned with.
    const bool isAtEnd = (loops != Forever || isStep) && time + Tolerance >= TotalDuration();
    const double loopsPlayed = duration > 0s ? std::max((time - delay) / duration, 0.0) : 0;
    const int loop = isAtEnd ? std::max(loops, 1) - 1 : int(loopsPlayed);
    if (loop != m_Loop) {
        // The loop being left is played out, so that none of its callbacks is lost.
        const bool isForward = loop > m_Loop;
        ShowInLoop(m_Loop, isForward ? 1 : 0);
        ShowInLoop(m_Loop = loop, isForward ? 0 : 1);
    }
    ShowInLoop(loop, isAtEnd ? 1 : loopsPlayed - loop);

    if (IsLive())
        RunGuarded(onUpdate);
    // The flag changes before the callback runs, and only a change to complete runs it. Seeking
    // again at the end is therefore silent, while a step that was rewound reports its end again.
    if (std::exchange(isComplete, isAtEnd) != isAtEnd && isAtEnd && IsLive())
        RunGuarded(onComplete);
}

void TweenState::ShowInLoop(int loop, double share)
{
    // Odd loops of a yoyo run backwards: share 0.25 of loop 1 is eased as 0.75.
    const bool isReturning = loopType == LoopType::Yoyo && loop % 2 == 1;
    if (IsLive())
        m_IsKilled |= !RunGuarded([&] { Show(Evaluate(ease, float(isReturning ? 1 - share : share))); });
}

void TweenState::Kill(bool complete)
{
    // The seek must come before the flag is set, as a killed tween ignores it. An endless tween
    // has no end to jump to and just stops.
    if (complete && !isComplete && loops != Forever)
        Seek(TotalDuration());
    m_IsKilled = true;
}

ValueState::ValueState(Ref<Node> target, std::function<ProgressFunction(Node&)> start)
    : TweenState(std::move(target), Ease::OutQuad), m_Start(std::move(start))
{
}

void ValueState::Show(float progress)
{
    // The start function is taken out before it is called, so it runs at most once, at the first
    // showing.
    if (m_Start)
        m_Apply = std::exchange(m_Start, nullptr)(*target);
    if (m_Apply)
        m_Apply(progress);
}

void SequenceState::Insert(Seconds at, std::shared_ptr<TweenState> step)
{
    step->isStep = true;
    // The step's length is taken now, so its delay, duration and loops must be set before it is
    // inserted. A step of 1 s at 1.5 s stretches a sequence of 2 s to 2.5 s.
    duration = std::max(duration, at + step->TotalDuration());
    m_Steps.insert(std::ranges::upper_bound(m_Steps, at, {}, &Step::at), {at, std::move(step)});
}

void SequenceState::KillStepsOf(const Node& node)
{
    for (const Step& step : m_Steps) {
        if (step.tween->target == &node)
            step.tween->Kill(false);
        step.tween->KillStepsOf(node);
    }
}

void SequenceState::Show(float progress)
{
    const Seconds time = duration * std::clamp(progress, 0.0f, 1.0f);
    if (time < std::exchange(m_Shown, time)) {
        // Backwards, so that of two steps on one value the earlier has the last word.
        for (std::size_t i = m_Steps.size(); i-- > 0;) {
            const auto [at, tween] = m_Steps[i];
            // Steps that have not started have nothing to take back, and those that end before the
            // new time stay complete.
            if (!tween->HasStarted() || time > at + tween->TotalDuration())
                continue;
            // A step without length has no earlier state to show, so only its completion is taken
            // back, to let it run again on the way forwards.
            if (tween->TotalDuration() > 0s)
                tween->Seek(std::max(time - at, Seconds(0)));
            else
                tween->isComplete = false;
        }
        return;
    }
    for (std::size_t i = 0; i < m_Steps.size() && m_Steps[i].at <= time + Tolerance && IsLive(); ++i) {
        // At the end each step is sought to its own full length, so that rounding cannot leave one
        // unfinished.
        if (const Step& step = m_Steps[i]; !step.tween->isComplete)
            step.tween->Seek(progress >= 1 ? step.tween->TotalDuration() : time - step.at);
    }
}

void TweenRunner::Advance(Seconds delta, bool isGameHeld)
{
    const auto isOwn = [](const auto& tween) { return !tween->isStep && !tween->isComplete && tween->IsLive(); };
    const auto isHeld = [isGameHeld](const TweenState& tween) {
        return isGameHeld && !(tween.target && tween.target->RunsWhileHeld());
    };
    // Goes by index, since a callback that adds a tween may move the vector's storage.
    for (std::size_t i = 0; i < std::min(m_DueCount, m_Tweens.size()); ++i) {
        if (TweenState* tween = m_Tweens[i].get(); isOwn(tween) && !tween->isPaused && !isHeld(*tween))
            tween->Advance(delta);
    }
    std::erase_if(m_Tweens, std::not_fn(isOwn));
}

void TweenRunner::Kill(const Node& target, bool complete)
{
    // The count is taken first, so tweens that completion callbacks add are spared.
    for (std::size_t i = 0, count = m_Tweens.size(); i < count; ++i) {
        TweenState& tween = *m_Tweens[i];
        if (tween.isStep)
            continue;
        if (tween.target == &target)
            tween.Kill(complete);
        else
            tween.KillStepsOf(target);
    }
}

void TweenRunner::Clear()
{
    m_Tweens.clear();
}

} // namespace mahjong
