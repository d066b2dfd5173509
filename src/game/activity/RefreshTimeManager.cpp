#include "game/activity/RefreshTimeManager.h"

namespace mahjong {

void RefreshTimeManager::AddTimeChangeAction(const Action& action)
{
    if (!m_UpdateTimeAction.Contains(action))
        m_UpdateTimeAction.Add(action);
    action();
    if (m_LoopTime || m_UpdateTimeAction.IsEmpty())
        return;
    m_LoopTime = true;
    Tick();
}

void RefreshTimeManager::RemoveTimeChangeAction(const Action& action)
{
    m_UpdateTimeAction.Remove(action);
    if (!m_UpdateTimeAction.IsEmpty())
        return;
    m_LoopTime = false;
    m_NextTick.Stop();
}

void RefreshTimeManager::Forget(const Action& action)
{
    if (CheckInstance())
        Instance().RemoveTimeChangeAction(action);
}

void RefreshTimeManager::Tick()
{
    // Booked before the listeners run, so that one of them can stop the loop, or stop it and start it again.
    m_NextTick = Invoke(Bind(this, &RefreshTimeManager::Tick), 1s);
    m_UpdateTimeAction.Raise();
}

} // namespace mahjong
