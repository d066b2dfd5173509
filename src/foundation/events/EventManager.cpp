/*
 * Maps each event name to its listeners and calls them directly from TriggerEvent. Sending a name
 * without listeners does nothing, and its payload is dropped.
 */
#include "foundation/events/EventManager.h"

namespace mahjong {

void EventManager::RegisterEvent(std::string_view name, EventDelegateCallback callback)
{
    if (callback && !name.empty())
        m_EventDict[std::string(name)].Add(std::move(callback));
}

void EventManager::RemoveEvent(std::string_view name, const EventDelegateCallback& callback)
{
    // The map's std::less<> allows a lookup by string_view without building a string.
    const auto entry = m_EventDict.find(name);
    if (entry == m_EventDict.end())
        return;
    entry->second.Remove(callback);
    if (entry->second.IsEmpty())
        m_EventDict.erase(entry);
}

void EventManager::TriggerEvent(std::string_view name, std::any value)
{
    if (const auto entry = m_EventDict.find(name); entry != m_EventDict.end())
        entry->second.Raise({.Name = std::string(name), .Value = std::move(value)});
}

void EventManager::TriggerEvent(std::string_view name, std::vector<std::any> values)
{
    // Value stays empty in this form, so a listener has to know which of the two its event uses.
    if (const auto entry = m_EventDict.find(name); entry != m_EventDict.end())
        entry->second.Raise({.Name = std::string(name), .ValueList = std::move(values)});
}

} // namespace mahjong
