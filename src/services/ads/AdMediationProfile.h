/// All that the mediation adapter needs to know when it starts, and the options of the ad start.
#pragma once

#include "core/DateTime.h"

#include <string>
#include <string_view>
#include <vector>

namespace mahjong {

/// Only the first has an adapter.
enum class AdMediationType { Max = 1, IronSource = 2 };

struct AdMediationProfile {
    AdMediationType mediationType = AdMediationType::Max;
    std::string bannerUnitId;
    std::string interstitialUnitId;
    std::string rewardedUnitId;
    std::string amazonAppId; ///< This and the next three are for the header-bidding service.
    std::string amazonBannerId;
    std::string amazonInterstitialId;
    std::string amazonRewardedId;
    std::string storeUrl;
    std::string bannerBgColorHex = "#000000";
    float bannerWidth = 0; ///< 0 leaves it to the mediation service.
    std::vector<std::string> customAdUnitIds;
    std::string uid;
    bool isNoAds = false;
    bool enableAdaptiveBanner = false;
    bool debugModeEnabled = false;
    std::string appVersionCode;
    std::string osVersionStr;
    DateTime firstInstallDate;
    DateTime previousFBAdRevenueDate;
    std::string networkStatus = "none";

    std::string ToString() const;
};

class AdInitConfigBuilder {
public:
    auto& SetMediationType(AdMediationType value) { return m_Config.mediationType = value, *this; }
    auto& SetBannerUnitId(std::string_view value) { return m_Config.bannerUnitId = value, *this; }
    auto& SetBannerWidth(float value) { return m_Config.bannerWidth = value, *this; }
    auto& SetInterstitialUnitId(std::string_view value) { return m_Config.interstitialUnitId = value, *this; }
    auto& SetRewardedUnitId(std::string_view value) { return m_Config.rewardedUnitId = value, *this; }
    auto& SetAmazonAppId(std::string_view value) { return m_Config.amazonAppId = value, *this; }
    auto& SetAmazonBannerId(std::string_view value) { return m_Config.amazonBannerId = value, *this; }
    auto& SetAmazonInterstitialId(std::string_view value) { return m_Config.amazonInterstitialId = value, *this; }
    auto& SetAmazonRewardedId(std::string_view value) { return m_Config.amazonRewardedId = value, *this; }
    auto& SetStoreUrl(std::string_view value) { return m_Config.storeUrl = value, *this; }
    auto& SetBannerBackColorHex(std::string_view value) { return m_Config.bannerBgColorHex = value, *this; }
    auto& SetIsNoAds(bool value) { return m_Config.isNoAds = value, *this; }
    auto& SetDebugModeEnabled(bool value) { return m_Config.debugModeEnabled = value, *this; }
    auto& SetNetworkStatus(std::string_view value) { return m_Config.networkStatus = value, *this; }
    auto& SetVersionCodeStr(std::string_view value) { return m_Config.appVersionCode = value, *this; }
    auto& SetOSVersionStr(std::string_view value) { return m_Config.osVersionStr = value, *this; }
    auto& SetFirstInstallDate(DateTime value) { return m_Config.firstInstallDate = value, *this; }
    auto& SetPreviousFBAdRevenueDate(DateTime value) { return m_Config.previousFBAdRevenueDate = value, *this; }
    auto& SetEnableAdaptiveBanner(bool value) { return m_Config.enableAdaptiveBanner = value, *this; }

    /// An empty id changes nothing.
    AdInitConfigBuilder& SetUserId(std::string_view uid);

    /// The builder's own record, not a copy.
    const AdMediationProfile& Build() const { return m_Config; }

private:
    AdMediationProfile m_Config;
};

/// Accepted by the ad start and not acted on: which formats load follows the profile's `isNoAds`.
struct AdsInitSpec {
    bool loadBanner = false;
    bool loadInterstitial = false;
    bool loadRewarded = false;
    bool autoLoad = false;
    bool isDebug = false;
    std::string bannerColorHex;

    static AdsInitSpec Build(bool loadBanner, bool loadInterstitial, bool loadReward, bool autoLoad, bool isDebug,
                             std::string bannerColorHex);
    static AdsInitSpec BuildDefault(bool autoLoad, bool isDebug);
    static AdsInitSpec BuildWithNoAds(bool autoLoad, bool isDebug);
};

namespace NuboSDK {

/// Throws `std::runtime_error` while no services configuration with ad settings is applied.
AdMediationProfile GetAdsMediationProfile();

} // namespace NuboSDK
} // namespace mahjong
