/// The service layer's settings: the resource "NuboSettings", completed from the deployment settings and then updated
/// by the services configuration. And the build's version.
#pragma once

#include "providers/ValueMap.h"
#include "services/remote/NuboServicesConfig.h"

#include <string>
#include <string_view>
#include <vector>

namespace mahjong {

struct NuboSettings {
    struct KVTSettings {
        std::string appID;
        int tokenValidTime = DefaultTokenValidTime; ///< Seconds.
        std::string bundleId;
        std::string fbAppId;
        std::string fbClientToken;
        std::string cdnHost;
        bool usingUUID = true;

        const std::string& AppId() const { return appID; }
        int TokenValidTime() const { return tokenValidTime; }
        const std::string& AppBundleId() const { return bundleId; }
        const std::string& FacebookAppId() const { return fbAppId; }
        const std::string& FacebookClientToken() const { return fbClientToken; }
    };

    struct AdjustEvent {
        std::string EventName;
        std::string AndroidToken;
        std::string IOSToken;
    };

    struct AnalyticsSettings {
        int levelEndSuccessNum = DefaultLevelEndSuccessNum; ///< The last win that gets an event of its own.
        bool enalbeFirebaseAnalytics = true;
        bool enalbeFacebookAnalytics = true;
        bool enalbeAdjustAnalytics = true;
        std::vector<AdjustEvent> adjustEventList;

        /// From event name to Android token.
        TextMap GetEventMap() const;
    };

    struct ADSettings {
        std::string SDK_KEY;
        std::string Android_Banner_ID;
        std::string Android_Interstitial_ID;
        std::string Android_Rewarded_ID;
        std::string IOS_Banner_ID;
        std::string IOS_Interstitial_ID;
        std::string IOS_Rewarded_ID;

        const std::string& GetBannerID() const { return Android_Banner_ID; }
        const std::string& GetInterstitialID() const { return Android_Interstitial_ID; }
        const std::string& GetRewardedVideoID() const { return Android_Rewarded_ID; }
    };

    struct AdjustSettings {
        std::string androidAppToken;
        std::string iOSAppToken;
    };

    std::string CompanyName = "Nubo";
    std::string ProductName = "Default Product";
    std::string GameIdentifier = "com.nubo.default.product";
    std::string SupportEmail = "support@example.com";
    std::string PriacyUrl;
    std::string TermsUrl;
    std::string AndroidStoreUrl;
    std::string IOSStoreUrl;
    KVTSettings KVTSetting;
    AnalyticsSettings AnalyticsSetting;
    ADSettings ADSetting;
    AdjustSettings AdjustSetting;

    /// Loaded on first use, with `ShippedServices`. What the resource lacks keeps the values above. Both resources
    /// are read whole (`Resources::ReadWhole`), so the first use throws `Resources::DamagedResource` when one of them
    /// can't be.
    static NuboSettings& Instance();

    /// The text of the services configuration that shipped, "nubo_services.json", which reads as a
    /// `NuboServicesConfig`.
    static const std::string& ShippedServices();

    const std::string& CdnHost() const { return KVTSetting.cdnHost; }
    bool UsingUUID() const { return KVTSetting.usingUUID; }

    /// In these three, what is empty leaves its field alone.
    void UpdateAppSettings(const NuboAppSettings& app, std::string_view fbAppId, bool usingUUID,
                           std::string_view cdnHost);
    void UpdateAdjustTokens(std::string_view androidToken, std::string_view iosToken);
    void UpdateAdjustEvents(const std::vector<std::string>& events);
};

struct NuboAppVersion {
    std::string buildVersion;
    std::string buildNumber = "1";

    /// From the resource "build_info"; without it, the app's version and the number 0.
    static NuboAppVersion Load();

    /// Reads "version-number"; either may be missing.
    static NuboAppVersion Parse(std::string_view raw);

    static std::string GetBuildVersion();

    /// A number for a build made now: it grows every quarter of an hour.
    static std::string GetBuildNumber();

    std::string ToString() const { return buildVersion + '-' + buildNumber; }
};

} // namespace mahjong
