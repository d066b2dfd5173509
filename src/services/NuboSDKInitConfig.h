/// The start options that the game hands to `NuboSDK::Init`, and their builder.
#pragma once

#include "core/Callback.h"
#include "providers/ValueMap.h"

#include <memory>
#include <string>

namespace mahjong {

class IAnalyticDelegate;
class NuboSDKInitConfigBuilder;

struct NuboSDKInitConfig {
    bool UseCustomConsent = false; ///< The game asks for consent itself, and starts ads with the answer.
    bool AutoLoadWhenAdsReady = true;
    bool AutoNotificationPermission =
        true;                     ///< Fetch the push token at start, and ask for the permission after consent.
    std::string CustomServiceKey; ///< A remote key to try for the services configuration before the usual one.
    std::string BannerBgColor = "#000000";
    float BannerWidth = 0; ///< 0 leaves it to the mediation service.
    bool EnableAdaptiveBanner = false;
    bool IsBuyNoAds = false;
    bool DebugMode = false;
    bool LogEnabledInDebugMode = false;
    bool AutoSetHasUserConsent = true; ///< Outside the EEA, tell the mediation service that the user has consented.
    std::shared_ptr<IAnalyticDelegate> CustomAnalyticDelegate;
    ValueMap DefaultRemoteData;
    Callback<const std::string&> OnAdjustDeeplinkCallback; ///< Kept, never called.

    static NuboSDKInitConfigBuilder Builder();
    std::string ToString() const;
};

class NuboSDKInitConfigBuilder {
public:
    NuboSDKInitConfigBuilder& SetIsBuyNoAds(bool isBuyNoAds);
    NuboSDKInitConfigBuilder& SetDebugMode(bool debugMode);
    NuboSDKInitConfigBuilder& SetOnAdjustDeeplinkCallback(Callback<const std::string&> callback);
    NuboSDKInitConfigBuilder& SetDefaultRemoteData(ValueMap defaults);
    NuboSDKInitConfigBuilder& SetEnableDebugLogEvent(bool isEnabled);
    NuboSDKInitConfigBuilder& SetCustomAnalyticDelegate(std::shared_ptr<IAnalyticDelegate> delegate);

    NuboSDKInitConfig Build() const { return m_Config; }

private:
    NuboSDKInitConfig m_Config;
};

} // namespace mahjong
