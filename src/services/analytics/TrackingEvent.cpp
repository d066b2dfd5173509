/*
 * Holds an event's name, parameters, sinks and priority, and renders them as text. The constructor
 * takes its strings and map by value and moves them into place, and `Create` returns the event as
 * a pointer to const, ready to be shared.
 */
#include "services/analytics/TrackingEvent.h"

#include "core/Format.h"

namespace mahjong {

std::string ToString(EventPriority priority)
{
    switch (priority) {
    case EventPriority::Unknown:
        return "Unknown";
    case EventPriority::Emergence:
        return "Emergence";
    case EventPriority::High:
        return "High";
    case EventPriority::Default:
        return "Default";
    case EventPriority::Low:
        return "Low";
    }
    // Reached for a number that no enumerator has: 7 gives "7".
    return std::to_string(int(priority));
}

std::string EventSetting::ToString() const
{
    return Format("EvenSetting: firebase:{0}, adjust:{1}, facebook:{2}, nubo:{3}", EnableFirebaseAnalytics,
                  EnableAdjustAnalytics, EnableFacebookAnalytics, EnableNuboAnalytics);
}

TrackingEvent::TrackingEvent(std::string eventName, ValueMap data, std::optional<EventSetting> setting,
                             EventPriority priority)
    : m_EventName(std::move(eventName)), m_Data(std::move(data)), m_Setting(setting), m_Priority(priority)
{
}

TrackingEventPtr TrackingEvent::Create(std::string eventName, ValueMap data, std::optional<EventSetting> setting,
                                       EventPriority priority)
{
    return std::make_shared<TrackingEvent>(std::move(eventName), std::move(data), setting, priority);
}

std::string TrackingEvent::ToString() const
{
    // For an empty map the loop adds nothing, so "NULL" stands alone.
    std::string lines = m_Data.empty() ? "NULL" : "";
    for (const auto& [key, value] : m_Data)
        lines += Format("{0}: {1}\n", key, value.ToString());
    // The free function needs its namespace here, since the member `ToString` hides it. An event
    // without a setting shows an empty text there.
    return Format("eventName: {0}, setting: {1}, priority: {2} data: \n{3}", m_EventName,
                  m_Setting ? m_Setting->ToString() : "", mahjong::ToString(m_Priority), lines);
}

} // namespace mahjong
