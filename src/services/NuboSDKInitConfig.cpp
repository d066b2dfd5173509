/*
 * Builds the start options step by step and prints them for the log. Each setter changes one field
 * of the builder's own configuration and returns the builder, so calls chain in any order and the
 * last one for a field wins. Options without a setter are assigned on the struct itself.
 */
#include "services/NuboSDKInitConfig.h"

#include "core/Format.h"

namespace mahjong {

NuboSDKInitConfigBuilder NuboSDKInitConfig::Builder()
{
    // Defined here because the header has only declared the builder at the point where the struct
    // names it.
    return {};
}

std::string NuboSDKInitConfig::ToString() const
{
    // The ten arguments must keep the order of the numbers 0 to 9. Default remote values show only
    // as a count: three entries print 3.
    return Format("------- Custom InitConfig -------\n"
                  "\t  UseCustomConsent: {0}\n"
                  "\t  AutoLoadWhenAdsReady: {1}\n"
                  "\t  AutoNotificationPermission: {2}\n"
                  "\t  CustomServiceKey: {3}\n"
                  "\t  BannerBgColor: {4}\n"
                  "\t  BannerWidth: {5}\n"
                  "\t  EnableAdaptiveBanner: {6}\n"
                  "\t  IsBuyNoAds: {7}\n"
                  "\t  DebugMode: {8}\n"
                  "\t  DefaultRemote: Count: {9}\n"
                  "------- Custom InitConfig -------\n",
                  UseCustomConsent, AutoLoadWhenAdsReady, AutoNotificationPermission, CustomServiceKey, BannerBgColor,
                  BannerWidth, EnableAdaptiveBanner, IsBuyNoAds, DebugMode, DefaultRemoteData.size());
}

NuboSDKInitConfigBuilder& NuboSDKInitConfigBuilder::SetIsBuyNoAds(bool isBuyNoAds)
{
    m_Config.IsBuyNoAds = isBuyNoAds;
    return *this;
}

NuboSDKInitConfigBuilder& NuboSDKInitConfigBuilder::SetDebugMode(bool debugMode)
{
    m_Config.DebugMode = debugMode;
    return *this;
}

NuboSDKInitConfigBuilder& NuboSDKInitConfigBuilder::SetOnAdjustDeeplinkCallback(Callback<const std::string&> callback)
{
    m_Config.OnAdjustDeeplinkCallback = std::move(callback);
    return *this;
}

NuboSDKInitConfigBuilder& NuboSDKInitConfigBuilder::SetDefaultRemoteData(ValueMap defaults)
{
    m_Config.DefaultRemoteData = std::move(defaults);
    return *this;
}

NuboSDKInitConfigBuilder& NuboSDKInitConfigBuilder::SetEnableDebugLogEvent(bool isEnabled)
{
    m_Config.LogEnabledInDebugMode = isEnabled;
    return *this;
}

NuboSDKInitConfigBuilder&
NuboSDKInitConfigBuilder::SetCustomAnalyticDelegate(std::shared_ptr<IAnalyticDelegate> delegate)
{
    // Ownership is shared: copies of the configuration, the one from `Build` included, point to
    // the same delegate.
    m_Config.CustomAnalyticDelegate = std::move(delegate);
    return *this;
}

} // namespace mahjong
