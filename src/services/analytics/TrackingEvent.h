/// An analytics event: its name and parameters, the sinks that it goes to, and how urgent it is.
#pragma once

#include "providers/ValueMap.h"

#include <memory>
#include <optional>
#include <string>

namespace mahjong {

enum class EventPriority { Unknown = -1, Emergence = 0, High = 5, Default = 10, Low = 15 };

std::string ToString(EventPriority priority);

/// The built-in sinks that an event goes to. The game's own drivers get every event.
struct EventSetting {
    bool EnableFirebaseAnalytics = false;
    bool EnableAdjustAnalytics = false; ///< Carried along; there is no such sink.
    bool EnableFacebookAnalytics = false;
    bool EnableNuboAnalytics = true;

    static constexpr EventSetting GetFullSetting() { return {true, true, true, true}; }
    static constexpr EventSetting FirebaseAndNubo() { return {true, false, false, true}; }

    std::string ToString() const;
    bool operator==(const EventSetting&) const = default;
};

class ITrackingEvent {
public:
    virtual ~ITrackingEvent() = default;

    virtual const std::string& EventName() const = 0;
    virtual const ValueMap& Data() const = 0;
    virtual std::optional<EventSetting> Setting() const = 0; ///< None means every sink.
    virtual EventPriority Priority() const = 0;
};

/// Events wait in the buffers of several sinks at once, on any thread, so they are shared and never change.
using TrackingEventPtr = std::shared_ptr<const ITrackingEvent>;

/// The plain event, and the base of those that carry more.
class TrackingEvent : public ITrackingEvent {
public:
    explicit TrackingEvent(std::string eventName, ValueMap data = {}, std::optional<EventSetting> setting = {},
                           EventPriority priority = EventPriority::Default);

    static TrackingEventPtr Create(std::string eventName, ValueMap data = {}, std::optional<EventSetting> setting = {},
                                   EventPriority priority = EventPriority::Default);

    const std::string& EventName() const override { return m_EventName; }
    const ValueMap& Data() const override { return m_Data; }
    std::optional<EventSetting> Setting() const override { return m_Setting; }
    EventPriority Priority() const override { return m_Priority; }

    std::string ToString() const;

protected:
    /// Only until the event is tracked.
    void SetData(ValueMap data) { m_Data = std::move(data); }

private:
    std::string m_EventName;
    ValueMap m_Data;
    std::optional<EventSetting> m_Setting;
    EventPriority m_Priority;
};

} // namespace mahjong
