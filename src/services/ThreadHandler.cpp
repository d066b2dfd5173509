/*
 * Runs queued actions oldest first, and holds the lock just long enough to add or remove one.
 */
#include "services/ThreadHandler.h"

namespace mahjong {

void ThreadHandler::OnUpdate()
{
    // No lock is held while an action runs, so it may call `AddAction` itself.
    while (const auto action = TakeOldest())
        (*action)();
}

void ThreadHandler::AddAction(Action action)
{
    const std::lock_guard lock(m_Mutex);
    if (action)
        m_Actions.push_back(std::move(action));
}

std::optional<Action> ThreadHandler::TakeOldest()
{
    const std::lock_guard lock(m_Mutex);
    if (m_Actions.empty())
        return std::nullopt;
    Action oldest = std::move(m_Actions.front());
    m_Actions.pop_front();
    return oldest;
}

} // namespace mahjong
