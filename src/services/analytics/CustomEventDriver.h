/// How the game adds analytics sinks of its own.
#pragma once

#include "core/DateTime.h"
#include "engine/scene/Routine.h"
#include "services/analytics/AbstractEventDriver.h"
#include "services/consent/ConsentData.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mahjong {

/// What a game's driver may ask of the service layer.
class INuboSDKApiProxy {
public:
    virtual ~INuboSDKApiProxy() = default;

    virtual std::string UID() const = 0;
    virtual std::string DeviceId() const = 0; ///< A secret.
    virtual std::string FirebaseId() const = 0;
    virtual std::string FbAppId() const = 0;
    virtual DateTime FirstOpenDate() const = 0;

    virtual void ReportUserProperty(std::string_view key, std::string_view value) = 0;
    virtual void ReportAppsFlyerId(std::string_view id) = 0;
    virtual void ReportAdjustDeviceId(std::string_view id) = 0;
    virtual void ReportGoogleAdId(std::string_view id) = 0;
};

/// A driver calls `TriggerFlush` itself once its back end is ready. Until then, all that it is given waits.
class CustomEventDriver : public AbstractEventDriver {
public:
    /// The proxy lasts until the engine shuts down.
    virtual void Prepare(INuboSDKApiProxy& proxy) = 0;

    /// Two seconds after `Prepare`. The next driver's start waits for this one.
    virtual Routine InitializeAsync() = 0;

    /// From any thread.
    virtual void SendEvent(const ITrackingEvent& event) = 0;
    virtual void SendUserProperty(std::string_view key, std::string_view value) = 0;

    virtual void SetConsentData(const ConsentData& data) = 0;

private:
    void FlushTrackingEvent(const ITrackingEvent& event) final { SendEvent(event); }
    void SetUserProperty(std::string_view key, std::string_view value) final { SendUserProperty(key, value); }
};

class IAnalyticDelegate {
public:
    virtual ~IAnalyticDelegate() = default;

    virtual const std::vector<std::shared_ptr<CustomEventDriver>>& CustomEventDrivers() const = 0;
};

} // namespace mahjong
