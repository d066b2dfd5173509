/*
 * Runs the countdown as a routine that takes one step a frame. Stop, which Play and SetTimer also
 * call, raises a counter; the routine compares it with the value it was started with and gives up
 * once they differ. Callbacks may therefore stop or restart the timer, and the routine checks
 * again after each.
 */
#include "foundation/widgets/Timer.h"

#include "engine/Time.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace mahjong {

void Timer::SetTimer(Seconds time, Action onCompleteAction, Callback<float> updateProgressAction, int loop,
                     bool needDestroy)
{
    Stop();
    m_MaxTime = std::max(time, Seconds(0));
    Rewind();
    OnCompleteAction = std::move(onCompleteAction);
    UpdateProgressAction = std::move(updateProgressAction);
    m_Loop = loop;
    m_NeedDestory = needDestroy;
}

void Timer::Play()
{
    Stop();
    Rewind();
    m_IsPlay = true;
    StartRoutine(Count(m_StopCount));
}

void Timer::Stop()
{
    m_IsPlay = false;
    ++m_StopCount;
    StopAllRoutines();
}

void Timer::AddMaxTime(Seconds time)
{
    m_MaxTime = std::max(m_MaxTime + time, Seconds(0));
}

void Timer::AddTime(Seconds time)
{
    m_RemainTime = std::max(std::min(m_RemainTime + time, m_MaxTime), Seconds(0));
}

void Timer::ResetTime(Seconds maxTime, Seconds remainTime)
{
    m_MaxTime = maxTime;
    m_RemainTime = remainTime;
}

void Timer::Rewind()
{
    m_RemainTime = m_MaxTime;
    m_UsedTime = 0s;
    m_IsPause = false;
}

Routine Timer::Count(int stopCount)
{
    for (;;) {
        while (m_RemainTime > 0s) {
            // Waits at least one frame, and on through a pause without subtracting its time.
            do
                co_await EndOfFrame();
            while (m_IsPause && stopCount == m_StopCount);
            if (stopCount != m_StopCount)
                co_return;
            m_RemainTime -= Time::Delta();
            m_UsedTime += Time::Delta();
            UpdateProgressAction(m_MaxTime > 0s ? float(m_RemainTime / m_MaxTime) : 0);
        }
        if (stopCount == m_StopCount)
            OnCompleteAction();
        if (stopCount != m_StopCount)
            co_return;
        // A loop of 0 or 1 gives one run, and 3 gives three as it falls to 2, 1 and 0.
        if (m_Loop != Endless && (m_Loop <= 0 || --m_Loop == 0))
            break;
        Rewind();
        // With no time to count, the inner loop never waits, so an endless timer would spin here
        // within one frame.
        if (m_Loop == Endless && m_MaxTime <= 0s)
            co_await NextFrame();
    }
    m_IsPlay = false;
    m_RemainTime = 0s;
    // Must stay last, since the timer gives itself up here.
    if (m_NeedDestory)
        Owner().Remove(*this);
}

Timer& ExtensionMethod::CreateTimer(Node& node)
{
    return node.Add<Timer>();
}

} // namespace mahjong
