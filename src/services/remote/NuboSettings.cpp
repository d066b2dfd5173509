/*
 * Loads the shipped settings and services text, and lets later configuration overwrite single
 * fields. Values are layered: the resource comes first, the deployment settings go over it, and
 * the Update methods go over both. An empty text leaves the layer below in place. The settings are
 * one shared object handed out by reference, so an update is visible to whoever holds it. The
 * build's version is read separately, with the deployment's version as its fallback.
 */
#include "services/remote/NuboSettings.h"

#include "engine/Time.h"
#include "engine/resources/Resources.h"
#include "platform/Settings.h"
#include "services/util/JsonParser.h"
#include "services/util/Logging.h"
#include "services/util/Utilities.h"

namespace mahjong {

MAHJONG_JSON_RECORD(NuboSettings::KVTSettings, appID, tokenValidTime, bundleId, fbAppId, fbClientToken, cdnHost,
                    usingUUID)
MAHJONG_JSON_RECORD(NuboSettings::AdjustEvent, EventName, AndroidToken, IOSToken)
MAHJONG_JSON_RECORD(NuboSettings::AnalyticsSettings, levelEndSuccessNum, enalbeFirebaseAnalytics,
                    enalbeFacebookAnalytics, enalbeAdjustAnalytics, adjustEventList)
MAHJONG_JSON_RECORD(NuboSettings::ADSettings, SDK_KEY, Android_Banner_ID, Android_Interstitial_ID, Android_Rewarded_ID,
                    IOS_Banner_ID, IOS_Interstitial_ID, IOS_Rewarded_ID)
MAHJONG_JSON_RECORD(NuboSettings::AdjustSettings, androidAppToken, iOSAppToken)
MAHJONG_JSON_RECORD(NuboSettings, CompanyName, ProductName, GameIdentifier, SupportEmail, PriacyUrl, TermsUrl,
                    AndroidStoreUrl, IOSStoreUrl, KVTSetting, AnalyticsSetting, ADSetting, AdjustSetting)

namespace {

// Makes the layering work: the last text that is not empty wins, so the order of calls decides
// which source has priority.
void ReplaceUnlessEmpty(std::string& field, std::string_view text)
{
    if (!text.empty())
        field = text;
}

/// Read whole: a default in the place of a value that the shipped file holds would go unnoticed.
template <class Record>
Record ReadShipped(const Json& json)
{
    Record record;
    ReadJson(json, record);
    return record;
}

NuboSettings LoadSettings()
{
    NuboSettings loaded = Resources::ReadWhole<NuboSettings>(
        "NuboSettings.json", [](const std::string& text) { return ReadShipped<NuboSettings>(ParseJson(text)); });
    const Settings& deployment = AppSettings();
    ReplaceUnlessEmpty(loaded.ProductName, deployment.ProductName());
    // The bundle id is kept in two fields, here and in KVTSetting, and the deployment's value goes
    // to both.
    ReplaceUnlessEmpty(loaded.GameIdentifier, deployment.BundleId());
    ReplaceUnlessEmpty(loaded.KVTSetting.bundleId, deployment.BundleId());
    ReplaceUnlessEmpty(loaded.KVTSetting.appID, deployment.GetString("backend_app_id"));
    ReplaceUnlessEmpty(loaded.SupportEmail, deployment.GetString("support_mail"));
    ReplaceUnlessEmpty(loaded.PriacyUrl, deployment.GetString("privacy_url"));
    ReplaceUnlessEmpty(loaded.TermsUrl, deployment.GetString("terms_url"));
    return loaded;
}

std::string LoadServices()
{
    return Resources::ReadWhole<std::string>("nubo_services.json", [](const std::string& text) {
        const auto config = ReadShipped<NuboServicesConfig>(ParseJson(text));
        // Without them the ad service doesn't start, and a reward that an ad pays is never given.
        if (!config.app_settings || !config.ad_settings)
            throw JsonError("it lacks the app's settings or the ads' settings");
        const auto units = config.ad_settings->TryGetMaxUnitIds();
        // TryGetMaxUnitIds checks only the number of ids. A list like {"a", "", "c"} passes it and
        // is refused here.
        if (!units || units->bannerUnitID.empty() || units->interUnitID.empty() || units->rewardUnitID.empty())
            throw JsonError("it lacks the ids of the banner, the interstitial and the rewarded ad");
        // The parsed configuration serves only as a check. The text itself is kept, for
        // ShippedServices to hand out.
        return text;
    });
}

// Both resources are read when this is built, the settings first. If either read throws, the
// object does not come into being, so neither can be had without the other.
struct LoadedSettings : Singleton<LoadedSettings> {
    NuboSettings settings = LoadSettings();
    std::string services = LoadServices();
};

} // namespace

NuboSettings& NuboSettings::Instance()
{
    return LoadedSettings::Instance().settings;
}

const std::string& NuboSettings::ShippedServices()
{
    return LoadedSettings::Instance().services;
}

TextMap NuboSettings::AnalyticsSettings::GetEventMap() const
{
    TextMap tokens;
    // When a name occurs twice, the later token stays.
    for (const AdjustEvent& event : adjustEventList)
        tokens[event.EventName] = event.AndroidToken;
    return tokens;
}

// The bundle id goes to KVTSetting alone; GameIdentifier, ProductName and the app's id keep what
// loading gave them.
void NuboSettings::UpdateAppSettings(const NuboAppSettings& app, std::string_view fbAppId, bool usingUUID,
                                     std::string_view cdnHost)
{
    ReplaceUnlessEmpty(KVTSetting.bundleId, app.bundle_id);
    ReplaceUnlessEmpty(KVTSetting.fbAppId, fbAppId);
    ReplaceUnlessEmpty(KVTSetting.cdnHost, cdnHost);
    ReplaceUnlessEmpty(SupportEmail, app.support_email);
    ReplaceUnlessEmpty(PriacyUrl, app.privacy_url);
    ReplaceUnlessEmpty(TermsUrl, app.terms_url);
    ReplaceUnlessEmpty(AndroidStoreUrl, app.android_store);
    ReplaceUnlessEmpty(IOSStoreUrl, app.ios_store);
    // A bool has no empty state, so this one is overwritten on every call.
    KVTSetting.usingUUID = usingUUID;
}

void NuboSettings::UpdateAdjustTokens(std::string_view androidToken, std::string_view iosToken)
{
    ReplaceUnlessEmpty(AdjustSetting.androidAppToken, androidToken);
    ReplaceUnlessEmpty(AdjustSetting.iOSAppToken, iosToken);
}

void NuboSettings::UpdateAdjustEvents(const std::vector<std::string>& events)
{
    // No events means that the present list stays. Otherwise the new list replaces it whole and is
    // not merged with it.
    if (events.empty())
        return;
    AnalyticsSetting.adjustEventList.clear();
    for (const std::string& event : events) {
        // "win,abc,def" becomes one event, "win,abc" is skipped, and fields after the third are
        // ignored. If no entry has three fields, the list ends up empty.
        if (const auto parts = NuboSDKUtils::SplitFields(event, ','); parts.size() >= 3)
            AnalyticsSetting.adjustEventList.push_back({parts[0], parts[1], parts[2]});
    }
}

NuboAppVersion NuboAppVersion::Load()
{
    const std::string text = Resources::LoadText("build_info.txt").value_or("");
    // A file with nothing but blanks counts as missing.
    if (!Trim(text).empty())
        return Parse(Trim(text));
    // The number 0 marks a build without the resource; text that merely lacks a number gets the
    // field's 1 in Parse.
    const NuboAppVersion fallback{GetBuildVersion(), "0"};
    LogInfo("Load NuboAppVersion Failed, using default value:{}", fallback.ToString());
    return fallback;
}

NuboAppVersion NuboAppVersion::Parse(std::string_view raw)
{
    const auto parts = NuboSDKUtils::SplitFields(raw, '-');
    // Starts with the app's version and the number 1, which stay wherever the text has no part of
    // its own. "1.4.0-27" gives 1.4.0 and 27, while "1.4.0" gives 1.4.0 and 1.
    NuboAppVersion version{GetBuildVersion()};
    ReplaceUnlessEmpty(version.buildVersion, parts[0]);
    if (parts.size() > 1)
        ReplaceUnlessEmpty(version.buildNumber, parts[1]);
    return version;
}

std::string NuboAppVersion::GetBuildVersion()
{
    return AppSettings().Version();
}

std::string NuboAppVersion::GetBuildNumber()
{
    constexpr int MinutesPerQuarter = 15;
    const DateTime now = Time::LocalNow();
    // The last digit is the quarter of the hour, 0 to 3. At 14:50 the text ends in 143: the hour
    // 14, then 50 / 15 = 3. Two builds within the same quarter get the same number.
    return now.ToString("yyMMddHH") + std::to_string(now.Minute() / MinutesPerQuarter);
}

} // namespace mahjong
