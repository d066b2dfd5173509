/// The analytics driver that sends a chosen few events, and all ad revenue, to the attribution service.
#pragma once

#include "core/Ref.h"
#include "services/analytics/CustomEventDriver.h"
#include "services/attribution/AppsFlyerConfig.h"

#include <memory>
#include <optional>
#include <string>

namespace mahjong {

class AppsFlyerService;

class AppsFlyerEventDriver : public CustomEventDriver, public Tracked {
public:
    explicit AppsFlyerEventDriver(AppsFlyerConfig config);
    ~AppsFlyerEventDriver() override;

    void TransmitFCMTokenReceived(const std::string& token) override;
    void Prepare(INuboSDKApiProxy& proxy) override;

    /// Ends after the first attempt. Events are released whenever an attempt succeeds.
    Routine InitializeAsync() override;
    void SendEvent(const ITrackingEvent& event) override;
    void SendUserProperty(std::string_view, std::string_view) override {}
    void SetConsentData(const ConsentData& data) override;

private:
    void OnServiceStarted();

    AppsFlyerConfig m_Config;
    std::unique_ptr<AppsFlyerService> m_Service; ///< Made by `Prepare`.
    std::optional<std::string> m_EarlyPushToken; ///< One that came before there was a service.
};

} // namespace mahjong
