/*
 * Holds identities, properties and events in one backlog until TriggerFlush, then passes them
 * straight to the driver's own overrides. The backlog's presence, not the ready flag, decides
 * between the two paths, so the flag can already be true while new items still queue behind older
 * ones.
 */
#include "services/analytics/AbstractEventDriver.h"

#include "providers/Masking.h"
#include "services/analytics/AnalyticsLog.h"

namespace mahjong {

template <class Keep>
bool AbstractEventDriver::HoldBack(Keep keep)
{
    const std::lock_guard lock(m_Mutex);
    if (m_Backlog)
        keep(*m_Backlog);
    return m_Backlog.has_value();
}

void AbstractEventDriver::TriggerFlush()
{
    // The exchange lets one caller through. A second flush would find the backlog gone, and
    // FlushAll dereferences it without a check.
    if (!m_IsReady.exchange(true))
        FlushAll();
}

void AbstractEventDriver::AddEvent(const TrackingEventPtr& event)
{
    if (!HoldBack([&](NuboEventBuffer& backlog) { backlog.events.push_back(event); }))
        FlushTrackingEvent(*event);
}

void AbstractEventDriver::AddProperty(std::string_view key, std::string_view value)
{
    if (!HoldBack([&](NuboEventBuffer& backlog) { backlog.properties.Set(key, value); }))
        SetUserProperty(key, value);
}

void AbstractEventDriver::SetIdentity(std::string_view key, std::string_view id, IdentitySetter report)
{
    // Calling through the member pointer still reaches the derived class's override, since the
    // Report methods are virtual.
    if (!HoldBack([&](NuboEventBuffer& backlog) { backlog.identities.push_back({key, std::string(id), report}); }))
        (this->*report)(id);
}

void AbstractEventDriver::FlushAll()
{
    std::unique_lock lock(m_Mutex);
    while (!m_Backlog->IsEmpty()) {
        // Takes the whole batch and leaves an empty one, so that other threads, or the driver
        // itself, can add more while the lock is released for sending.
        const NuboEventBuffer taken = std::exchange(*m_Backlog, {});
        lock.unlock();
        Send(taken);
        lock.lock();
    }
    // Still under the lock that saw the backlog empty, so no item can be added and lost in
    // between.
    m_Backlog.reset();
}

void AbstractEventDriver::Send(const NuboEventBuffer& backlog)
{
    for (const auto& identity : backlog.identities) {
        LogInfo("{} --- FlushAll::predefined Properties: {}:{}", Analytics::LogTag, identity.key,
                LoggableProperty(identity.key, identity.value));
        Analytics::Guarded([&] { (this->*identity.reportAction)(identity.value); });
    }
    for (const auto& property : backlog.properties) {
        const std::string value = property.second.ToString();
        LogInfo("{} --- FlushAll::Properties: {}:{}", Analytics::LogTag, property.first,
                LoggableProperty(property.first, value));
        Analytics::Guarded([&] { SetUserProperty(property.first, value); });
    }
    for (const TrackingEventPtr& event : backlog.events) {
        LogInfo("{} --- FlushAll::Events: {}", Analytics::LogTag, event->EventName());
        Analytics::Guarded([&] { FlushTrackingEvent(*event); });
    }
}

} // namespace mahjong
