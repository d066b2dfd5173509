/*
 * Collects the adapter's start settings into one profile. Unit ids and the store address come from
 * the services configuration, display options from the SDK's start options, and the rest from the
 * device, the stored models and the user id. `GetAdsMediationProfile` feeds them through the
 * builder and returns a copy, so later changes to a source do not reach a profile that was already
 * handed out. In debug mode the result is logged next to some of its sources.
 */
#include "services/ads/AdMediationProfile.h"

#include "core/Strings.h"
#include "services/NuboSDK.h"
#include "services/NuboSDKModel.h"
#include "services/ads/AdService.h"
#include "services/identity/DeviceUtil.h"
#include "services/identity/KVTConfig.h"
#include "services/remote/NuboSettings.h"
#include "services/util/Logging.h"

#include <stdexcept>

namespace mahjong {
namespace {

std::string GetOSVersionStr()
{
    return std::to_string(DeviceUtil::GetAndroidOSVersionInt());
}

// An empty build number is reported as "1", so the profile's version code is not left blank.
std::string GetVersionCodeStr()
{
    const std::string number = NuboAppVersion::Load().buildNumber;
    return number.empty() ? "1" : number;
}

// Prints the finished profile together with the model and start options that fed it, so that a
// wrong value can be traced to where it came from.
void LogSources(const AdMediationProfile& profile)
{
    LogInfo("\t Ads Unit IDs: \nbads:{}\niads:{}\nrads:{}", profile.bannerUnitId, profile.interstitialUnitId,
            profile.rewardedUnitId);
    LogInfo("\t Amazon Unit IDs: \n amazonAppId:{}\n amazonBannerId:{}\n amazonInterstitialId:{}\n amazonRewardedId:{}",
            profile.amazonAppId, profile.amazonBannerId, profile.amazonInterstitialId, profile.amazonRewardedId);
    LogInfo("\t Model: {}", NuboSDKModel::Instance().ToString());
    LogInfo("\t InitConfig: {}", NuboSDK::InitConfig().ToString());
    LogInfo("\t debugModel: {}", FlagText(profile.debugModeEnabled));
    // A fixed text, not read from the profile. Change it together with the `SetMediationType` call
    // below.
    LogInfo("\t Mediator Type: Max");
    LogInfo("\t storeUrl: {}", profile.storeUrl);
    LogInfo("\t isNoAds: {}", FlagText(profile.isNoAds));
    LogInfo("\t UID: {}", profile.uid);
    LogInfo("\t bannerColor: {}", profile.bannerBgColorHex);
    LogInfo("\t bannerWidth: {}", profile.bannerWidth);
    LogInfo("\t enableAdaptiveBanner: {}", FlagText(profile.enableAdaptiveBanner));
    LogInfo("\t osVersion: {}", profile.osVersionStr);
    LogInfo("\t firstOpenTime: {}", profile.firstInstallDate.ToString());
    LogInfo("\t appVersionCode: {}", profile.appVersionCode);
    LogInfo("\t networkStatus: {}", profile.networkStatus);
    LogInfo("\t previousDate: {}", profile.previousFBAdRevenueDate.ToString());
}

} // namespace

// Lists part of the profile. The mediation type, banner width, version code, OS version and both
// dates are left out; `LogSources` prints all of these but the type from the profile.
std::string AdMediationProfile::ToString() const
{
    // Ends in a line break, so the same text can open and close the block.
    constexpr std::string_view Rule = "------ AdInitConfig ------\n";
    std::string text(Rule);
    const auto add = [&](std::string_view label, std::string_view value) {
        text += fmt::format("  {}: {}\n", label, value);
    };
    add("bannerUnitId", bannerUnitId);
    add("interstitialUnitId", interstitialUnitId);
    add("rewardedUnitId", rewardedUnitId);
    add("amazonAppId", amazonAppId);
    add("amazonBannerId", amazonBannerId);
    add("amazonInterstitialId", amazonInterstitialId);
    add("amazonRewardedId", amazonRewardedId);
    add("storeUrl", storeUrl);
    add("bannerBackColorHex", bannerBgColorHex);
    add("customAdUnitIds", Join(customAdUnitIds, ", "));
    add("uid", uid);
    add("isNoAds", FlagText(isNoAds));
    add("enableAdaptiveBanner", FlagText(enableAdaptiveBanner));
    add("networkStatus", networkStatus);
    add("debugModeEnabled", FlagText(debugModeEnabled));
    return text += Rule;
}

// After `SetUserId("a")`, a call with an empty id still leaves "a".
AdInitConfigBuilder& AdInitConfigBuilder::SetUserId(std::string_view uid)
{
    if (!uid.empty())
        m_Config.uid = uid;
    return *this;
}

// The values fill the fields by position. Five of them are flags in a row, so a swapped pair would
// compile without complaint.
AdsInitSpec AdsInitSpec::Build(bool loadBanner, bool loadInterstitial, bool loadReward, bool autoLoad, bool isDebug,
                               std::string bannerColorHex)
{
    return {loadBanner, loadInterstitial, loadReward, autoLoad, isDebug, std::move(bannerColorHex)};
}

AdsInitSpec AdsInitSpec::BuildDefault(bool autoLoad, bool isDebug)
{
    return Build(true, true, true, autoLoad, isDebug, "");
}

// Differs from the default in the banner and interstitial flags; rewarded ads stay on.
AdsInitSpec AdsInitSpec::BuildWithNoAds(bool autoLoad, bool isDebug)
{
    return Build(false, false, true, autoLoad, isDebug, "");
}

// The previous revenue date is read from the ad service's model, where paid events write it, so
// the profile holds the date as it was at this call.
AdMediationProfile NuboSDK::GetAdsMediationProfile()
{
    const bool isDebug = DebugModeEnabled();
    if (isDebug)
        Log::Info("--- GetAdsMediationProfile ---");
    const NuboServicesConfig* services = AppServicesConfig();
    // Both must be checked before the ids are read, since each is a pointer that may be null.
    if (!services || !services->ad_settings)
        throw std::runtime_error("there is no services configuration with ad settings");

    // Missing ids are no error, unlike missing ad settings: a default record takes their place and
    // the profile is still built.
    const auto units = services->ad_settings->TryGetMaxUnitIds().value_or(AdChannelUnitIds());
    const auto bidding = services->ad_settings->TryGetAmazonUnitIds().value_or(BiddingUnitIds());
    // The order of the setters does not matter. What is not set keeps the default from the struct:
    // `customAdUnitIds` has no setter and stays empty. The banner colour is always set, so the
    // value from the start options replaces "#000000" even if it is empty.
    AdInitConfigBuilder builder;
    builder.SetMediationType(AdMediationType::Max)
        .SetBannerUnitId(units.bannerUnitID)
        .SetInterstitialUnitId(units.interUnitID)
        .SetRewardedUnitId(units.rewardUnitID)
        .SetAmazonAppId(bidding.appId)
        .SetAmazonBannerId(bidding.slots.bannerUnitID)
        .SetAmazonInterstitialId(bidding.slots.interUnitID)
        .SetAmazonRewardedId(bidding.slots.rewardUnitID)
        .SetStoreUrl(services->GetStoreUrl())
        .SetIsNoAds(NuboSDKModel::Instance().IsNoAds())
        .SetEnableAdaptiveBanner(InitConfig().EnableAdaptiveBanner)
        .SetUserId(UID())
        .SetBannerBackColorHex(InitConfig().BannerBgColor)
        .SetBannerWidth(InitConfig().BannerWidth)
        .SetDebugModeEnabled(isDebug)
        .SetOSVersionStr(GetOSVersionStr())
        .SetFirstInstallDate(KVTConfig::GetFirstOpenDate())
        .SetPreviousFBAdRevenueDate(AdService::Instance().Model().PreviousFBAdRevenueDate())
        .SetVersionCodeStr(GetVersionCodeStr())
        .SetNetworkStatus(GetNetworkStatus());
    if (isDebug)
        LogSources(builder.Build());
    // Returned by value, so the caller gets its own copy and does not depend on the builder, which
    // ends here.
    return builder.Build();
}

} // namespace mahjong
