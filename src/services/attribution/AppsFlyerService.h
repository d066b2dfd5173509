/// Starts the attribution service, keeps trying when that fails, and reports what it learns: the attribution id and
/// where the install came from. Events and ad revenue may come from any thread.
#pragma once

#include "core/Callback.h"
#include "services/analytics/CustomEventDriver.h"
#include "services/attribution/AppsFlyerConfig.h"
#include "services/attribution/AppsflyerConversionData.h"
#include "services/util/Timers.h"

#include <memory>
#include <optional>
#include <string>

namespace mahjong {

struct AdImpression;

enum class AppsFlyerSdkState { Idle, Prepared, Initializing, Initialized };

class AppsFlyerService : public Tracked {
public:
    AppsFlyerService(AppsFlyerConfig config, INuboSDKApiProxy& nuboSDK);

    /// None until a record has been processed.
    static const std::optional<AppsflyerConversionData>& ConversionData();

    /// Raised after each record that is processed.
    static Multicast<const AppsflyerConversionData&>& OnConversionData();

    void Prepare();

    /// Makes the first attempt now. `onStarted` runs when one has succeeded, whether or not there is an id by then.
    void InitializeAsync(Action onStarted);

    /// Drops events that the configuration doesn't name.
    void ReportEvent(const std::string& eventName, const ValueMap& parameters) const;
    void ReportAdRevenue(const AdImpression& impression) const;

    void SetConsent(const ConsentData& data) const;

    /// Waits for the start.
    void OnFCMTokenReceived(const std::string& token);

private:
    bool IsValidEvent(const std::string& eventName) const;
    const AppsflyerEventRule::EventParamsConvertor& GetEventParamsConvertor(const std::string& eventName) const;
    void InitializeInternal();
    void RetryStartLater(std::string_view error);
    std::string RefreshAppsflyerId();
    void SafeDispatch(Action action);
    void CheckAndFetchAppsflyerConversionData();
    void ProcessConversionData(const AppsflyerConversionData& data);

    const AppsFlyerConfig m_Config;
    INuboSDKApiProxy& m_NuboSDK;
    AppsFlyerSdkState m_SdkState = AppsFlyerSdkState::Idle;
    Action m_OnStarted;
    Multicast<> m_PendingActions;
    int m_RetryCount = 0; ///< Failed starts.
    std::unique_ptr<UniTimer> m_RetryTimer;
    int m_RetryFetchAppsflyerIdCount = 0; ///< Reads in a row that found no id.
};

} // namespace mahjong
