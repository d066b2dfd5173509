/// The base of every analytics sink. It keeps what it is given until its back end is ready, and then sends identities,
/// user properties and events, in that order. Safe to use from any thread; no lock is held while it sends.
#pragma once

#include "services/analytics/TrackingEvent.h"

#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mahjong {

class IEventDriver {
public:
    virtual ~IEventDriver() = default;

    virtual void TriggerFlush() = 0;
    virtual void AddEvent(const TrackingEventPtr& event) = 0;
};

class IPropertyCollector {
public:
    virtual ~IPropertyCollector() = default;

    virtual void AddProperty(std::string_view key, std::string_view value) = 0;
};

class AbstractEventDriver : public IEventDriver, public IPropertyCollector {
public:
    /// One of the eight identity setters.
    using IdentitySetter = void (AbstractEventDriver::*)(std::string_view);

    bool IsReady() const { return m_IsReady; }

    /// Says that the back end is ready, and sends all that has waited. One failure does not stop the rest.
    void TriggerFlush() override;
    void AddEvent(const TrackingEventPtr& event) override;

    /// While it waits, a later value replaces an earlier one.
    void AddProperty(std::string_view key, std::string_view value) override;
    virtual void TransmitFCMTokenReceived(const std::string& /*token*/) {}

    void SetUid(std::string_view id) { SetIdentity("user_id", id, &AbstractEventDriver::ReportUid); }
    void SetDeviceId(std::string_view id) { SetIdentity("device_id", id, &AbstractEventDriver::ReportDeviceId); }
    void SetAdjustId(std::string_view id) { SetIdentity("adjust_id", id, &AbstractEventDriver::ReportAdjustId); }
    void SetAppsflyerId(std::string_view id)
    {
        SetIdentity("appsflyer_id", id, &AbstractEventDriver::ReportAppsflyerId);
    }
    void SetGoogleAdId(std::string_view id) { SetIdentity("ad_id", id, &AbstractEventDriver::ReportGoogleAdId); }
    void SetAndroidId(std::string_view id) { SetIdentity("android_id", id, &AbstractEventDriver::ReportAndroidId); }
    void SetIDFV(std::string_view id) { SetIdentity("idfv", id, &AbstractEventDriver::ReportIDFV); }
    void SetIDFA(std::string_view id) { SetIdentity("idfa", id, &AbstractEventDriver::ReportIDFA); }

protected:
    virtual void FlushTrackingEvent(const ITrackingEvent& event) = 0;
    virtual void SetUserProperty(std::string_view key, std::string_view value) = 0;

    virtual void ReportUid(std::string_view) {}
    virtual void ReportDeviceId(std::string_view) {}
    virtual void ReportAdjustId(std::string_view) {}
    virtual void ReportAppsflyerId(std::string_view) {}
    virtual void ReportGoogleAdId(std::string_view) {}
    virtual void ReportAndroidId(std::string_view) {}
    virtual void ReportIDFV(std::string_view) {}
    virtual void ReportIDFA(std::string_view) {}

private:
    struct MidWarePropertyDelayedAction {
        std::string_view key;
        std::string value;
        IdentitySetter reportAction;
    };

    /// All that waits. It is under one lock, so that nothing slips in between the flush and what follows it.
    struct NuboEventBuffer {
        std::vector<MidWarePropertyDelayedAction> identities;
        ValueMap properties;
        std::vector<TrackingEventPtr> events;

        bool IsEmpty() const { return identities.empty() && properties.empty() && events.empty(); }
    };

    void SetIdentity(std::string_view key, std::string_view id, IdentitySetter report);
    void FlushAll();
    void Send(const NuboEventBuffer& backlog);

    /// Lets `keep` add to the backlog, unless that has been sent already.
    template <class Keep>
    bool HoldBack(Keep keep);

    std::atomic<bool> m_IsReady = false;
    std::mutex m_Mutex;

    /// Gone once it has been emptied. What arrives during the flush still joins it, and so keeps its turn.
    std::optional<NuboEventBuffer> m_Backlog{std::in_place};
};

} // namespace mahjong
