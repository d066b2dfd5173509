/// The event bus: lets the board, the level flow and the feature screens tell each other things by name.
#pragma once

#include "core/Callback.h"
#include "foundation/events/EventName.h"
#include "foundation/util/Singleton.h"

#include <any>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace mahjong {

struct EventInfo {
    std::string Name;
    std::any Value;                  ///< The payload of a send with one value.
    std::vector<std::any> ValueList; ///< The payload of a send with several.
};

/// Make it with `Bind(this, &Class::Method)`, so that an equal one can remove it.
using EventDelegateCallback = Callback<const EventInfo&>;

class EventManager : public Singleton<EventManager> {
public:
    /// A listener registered twice runs twice.
    void RegisterEvent(std::string_view name, EventDelegateCallback callback);
    void RemoveEvent(std::string_view name, const EventDelegateCallback& callback);
    void RemoveAllEvent() { m_EventDict.clear(); }

    /// Calls the listeners at once, in the order they registered. An exception from one reaches the sender.
    void TriggerEvent(std::string_view name, std::any value = {});
    void TriggerEvent(std::string_view name, std::vector<std::any> values);

private:
    /// A name is present only while it has a listener.
    std::map<std::string, Multicast<const EventInfo&>, std::less<>> m_EventDict;
};

} // namespace mahjong
