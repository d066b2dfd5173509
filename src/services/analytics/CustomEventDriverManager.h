/// Runs the game's analytics drivers. One that fails is logged and does not keep anything from the others. Events and
/// properties may come from any thread.
#pragma once

#include "core/Ref.h"
#include "services/analytics/CustomEventDriver.h"

#include <functional>
#include <mutex>

namespace mahjong {

class CustomEventDriverManager : public INuboSDKApiProxy, public Tracked {
public:
    explicit CustomEventDriverManager(const std::shared_ptr<IAnalyticDelegate>& analyticDelegate);

    /// A driver added twice is held once.
    void AddCustomDriver(std::shared_ptr<CustomEventDriver> driver);

    void Prepare();
    Routine Initialize();

    void AddEvent(const TrackingEventPtr& event);
    void AddProperty(std::string_view key, std::string_view value);
    void SetIdentity(AbstractEventDriver::IdentitySetter set, std::string_view id);
    void SetConsentData(const ConsentData& data);
    void TransmitFCMTokenReceived(const std::string& token);

    std::string UID() const override;
    std::string DeviceId() const override;
    std::string FirebaseId() const override;
    std::string FbAppId() const override;
    DateTime FirstOpenDate() const override;
    void ReportUserProperty(std::string_view key, std::string_view value) override;
    void ReportAppsFlyerId(std::string_view id) override;
    void ReportAdjustDeviceId(std::string_view id) override;
    void ReportGoogleAdId(std::string_view) override {}

private:
    using Drivers = std::vector<std::shared_ptr<CustomEventDriver>>;

    Drivers CurrentDrivers();
    void ForEachDriver(const std::function<void(CustomEventDriver&)>& action);

    std::mutex m_Mutex;
    Drivers m_Drivers;
};

} // namespace mahjong
