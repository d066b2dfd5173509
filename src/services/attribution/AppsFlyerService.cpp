/*
 * Drives the attribution SDK from setup to a running state, then sends it events, ad revenue,
 * consent and push tokens. `Prepare` must come before `InitializeAsync`, and a failed start is
 * tried again on a timer. Work passed to `SafeDispatch` waits until the start succeeds. Conversion
 * data comes from the local store or the SDK's manager, and `ProcessConversionData` reports it,
 * saves it when it has changed and tells the listeners.
 */
#include "services/attribution/AppsFlyerService.h"

#include "platform/KeyValueStore.h"
#include "providers/Masking.h"
#include "providers/Providers.h"
#include "services/analytics/AdImpressionEvent.h"
#include "services/attribution/NuboAppsflyerManagerV1.h"
#include "services/util/Logging.h"
#include "services/util/Utilities.h"

namespace mahjong {
namespace {

using StringExtensions::ToSecretString;

constexpr std::string_view ConversionDataKey = "AppsflyerConversionData";
constexpr std::string_view Unknown = "unknown";

/// Seconds.
constexpr int ShortestStartDelay = 2;
constexpr int ShortestIdDelay = 3;
constexpr int LongestDelay = 600;

// Kept apart from the service because the static accessors below reach it without an instance.
struct Conversion : Singleton<Conversion> {
    std::optional<AppsflyerConversionData> current;
    Multicast<const AppsflyerConversionData&> onProcessed;
};

IAttributionService& Sdk()
{
    return *Providers::Instance().attribution;
}

std::string_view NameOf(AppsFlyerSdkState state)
{
    constexpr std::string_view Names[] = {"Idle", "Prepared", "Initializing", "Initialized"};
    // The state's number is the index, so the names must follow the order of the enumerators, and
    // a new state needs a name here.
    return Names[int(state)];
}

std::string_view TextOf(std::optional<bool> flag)
{
    return flag ? FlagText(*flag) : "";
}

} // namespace

AppsFlyerService::AppsFlyerService(AppsFlyerConfig config, INuboSDKApiProxy& nuboSDK)
    : m_Config(std::move(config)), m_NuboSDK(nuboSDK)
{
}

const std::optional<AppsflyerConversionData>& AppsFlyerService::ConversionData()
{
    return Conversion::Instance().current;
}

Multicast<const AppsflyerConversionData&>& AppsFlyerService::OnConversionData()
{
    return Conversion::Instance().onProcessed;
}

void AppsFlyerService::Prepare()
{
    if (m_SdkState != AppsFlyerSdkState::Idle) {
        LogWarning("AppsFlyer already prepared or initializing. Current state: {}", NameOf(m_SdkState));
        return;
    }
    // The state moves on before the SDK is called. If a call below throws, the error is logged,
    // the remaining calls in that block are skipped and the state stays Prepared.
    m_SdkState = AppsFlyerSdkState::Prepared;
    TryOrLog(LogType::Warning, "[Appsflyer] : Failed to get AppsFlyerId ", [this] {
        Sdk().Initialize(m_Config.DevKey, m_Config.AppId, NuboAppsflyerManagerV1::Instance().Receiver());
        Sdk().SetAdditionalData({{"device_id", m_NuboSDK.DeviceId()}, {"user_pseudo_id", m_NuboSDK.FirebaseId()}});
        Sdk().SetCustomerUserId(m_NuboSDK.DeviceId());
        Sdk().SetDebug(m_Config.DebugMode);
    });
    // The check at the top keeps a repeated call from adding this handler twice.
    OnConversionData().Add(
        Bind(&NuboAppsflyerManagerV1::Instance(), &NuboAppsflyerManagerV1::InvokeOnGetConversionData));
}

void AppsFlyerService::InitializeAsync(Action onStarted)
{
    // Only a call that finds the state Prepared has its callback kept. In other states the
    // callback is not run.
    if (m_SdkState == AppsFlyerSdkState::Prepared) {
        m_SdkState = AppsFlyerSdkState::Initializing;
        m_OnStarted = std::move(onStarted);
        InitializeInternal();
    } else if (m_SdkState == AppsFlyerSdkState::Initialized) {
        Log::Info("[Appsflyer] : AppsFlyer already initialized");
    } else {
        LogWarning("[Appsflyer] : AppsFlyer not in Initializing state. Current state: {}", NameOf(m_SdkState));
    }
}

void AppsFlyerService::InitializeInternal()
{
    try {
        // When this throws, the state stays Initializing, so another `InitializeAsync` is turned
        // away while the timer brings control back here.
        Sdk().Start();
    } catch (const std::exception& error) {
        RetryStartLater(error.what());
        return;
    }
    // Must come before the waiting actions run: a `SafeDispatch` made from one of them then runs
    // at once and isn't queued.
    m_SdkState = AppsFlyerSdkState::Initialized;
    const std::string id = RefreshAppsflyerId();
    // The list is emptied before it is raised, so each waiting action runs once.
    std::exchange(m_PendingActions, {}).Raise();
    TryOrLog(LogType::Error, "Unexpected error in CheckAndFetchAppsflyerConversionData: ", [this] {
        CheckAndFetchAppsflyerConversionData();
    });
    LogInfo("[Appsflyer] : AppsFlyer Initialized: {}", ToSecretString(id));
    // Comes last, so waiting actions and stored conversion data are dealt with before the caller
    // hears of the start.
    m_OnStarted();
}

void AppsFlyerService::RetryStartLater(std::string_view error)
{
    ++m_RetryCount;
    LogWarning("[Appsflyer][{}] Failed to initialize AppsFlyer; SDK: {}", m_RetryCount, error);
    // The delay grows with the number of failures, within limits: a Fibonacci number of 1 becomes
    // 2 seconds, and 610 becomes 600. There is no limit on the number of tries.
    const auto seconds = NumberExtensions::Clamp(MathUtils::Fibonacci(m_RetryCount), ShortestStartDelay, LongestDelay);
    m_RetryTimer = UniTimer::Delayed(Seconds(seconds), Bind(this, &AppsFlyerService::InitializeInternal));
    m_RetryTimer->Start();
}

/// Without an id it gives "unknown", and goes on asking in the background.
std::string AppsFlyerService::RefreshAppsflyerId()
{
    std::string id;
    if (!TryOrLog(LogType::Warning, "Failed to refresh AppsFlyerId: ", [&] { id = Sdk().AttributionId(); }))
        return std::string(Unknown);
    if (!id.empty()) {
        m_NuboSDK.ReportAppsFlyerId(id);
        LogInfo("AppsFlyer Id: {}", ToSecretString(id, 2));
        m_RetryFetchAppsflyerIdCount = 0;
        return id;
    }
    m_NuboSDK.ReportAppsFlyerId(Unknown);
    // An empty id is asked for again after a growing delay of at least 3 and at most 600 seconds.
    // The later call's result is dropped, as the id reaches the SDK proxy through
    // `ReportAppsFlyerId`.
    const Seconds delay = MathUtils::DoublingDelay(++m_RetryFetchAppsflyerIdCount, Seconds(LongestDelay));
    SpawnAfter(std::max(delay, Seconds(ShortestIdDelay)), Bind(this, [this] { RefreshAppsflyerId(); }));
    return std::string(Unknown);
}

void AppsFlyerService::SafeDispatch(Action action)
{
    if (m_SdkState == AppsFlyerSdkState::Initialized)
        action();
    else
        m_PendingActions.Add(std::move(action));
}

void AppsFlyerService::ReportEvent(const std::string& eventName, const ValueMap& parameters) const
{
    // Must come before the convertor is looked up, because `at` throws for a name that isn't in
    // the map.
    if (!IsValidEvent(eventName))
        return;
    ValueMap converted = parameters;
    // If the convertor throws, the assignment doesn't happen and the event goes out with its
    // original parameters.
    if (const auto& convert = GetEventParamsConvertor(eventName))
        TryOrLog(LogType::Warning, "[Appsflyer] : GetEventParamsConvertor failed ",
                 [&] { converted = convert(parameters); });
    Sdk().SendEvent(eventName, DictionaryUtil::ToStringDictionary(converted));
}

bool AppsFlyerService::IsValidEvent(const std::string& eventName) const
{
    return m_Config.ExplicitEvents.contains(eventName);
}

const AppsflyerEventRule::EventParamsConvertor&
AppsFlyerService::GetEventParamsConvertor(const std::string& eventName) const
{
    return m_Config.ExplicitEvents.at(eventName).Convertor;
}

void AppsFlyerService::ReportAdRevenue(const AdImpression& impression) const
{
    Sdk().LogAdRevenue({impression.adSource, impression.adPlatform, impression.currency, impression.value},
                       {{"country", impression.countryCode},
                        {"ad_unit", impression.adUnitId},
                        {"ad_type", impression.adFormat},
                        {"placement", impression.adPlacement}});
}

void AppsFlyerService::SetConsent(const ConsentData& data) const
{
    IAttributionService::Consent consent{.isGdprSubject = false, .dataUsage = true, .adPersonalization = true};
    if (data.IsEea) {
        // Replaces the whole struct, so the personalization consent set above doesn't carry over
        // to EEA users. Without an entry for it below, it keeps the default of its type; any
        // status other than Granted gives false.
        consent = {.isGdprSubject = true, .dataUsage = m_Config.AppsflyerForceDataUsage};
        if (const auto entry = data.Consents.find(ConsentType::AdPersonalization); entry != data.Consents.end())
            consent.adPersonalization = entry->second == ConsentStatus::Granted;
    }
    TryOrLog(LogType::Warning, "Failed to set consent: ", [&] {
        Sdk().SetConsent(consent);
        LogInfo("SetAppsflyer complete! GDPR:{} hasConsentForDataUsage:{} hasConsentForAdsPersonalization:{}",
                TextOf(consent.isGdprSubject), TextOf(consent.dataUsage), TextOf(consent.adPersonalization));
    });
}

void AppsFlyerService::OnFCMTokenReceived(const std::string& token)
{
    // The token is captured by value, since the action may run long after this call returns.
    SafeDispatch([token] {
        LogInfo("[Appsflyer] : FCM Token Received: {}", ToSecretString(token, 2));
        if (!token.empty()) {
            TryOrLog(LogType::Warning,
                     "[Appsflyer] : Failed to process FCM token: ", [&] { Sdk().SetUninstallToken(token); });
        }
    });
}

void AppsFlyerService::CheckAndFetchAppsflyerConversionData()
{
    const AppsflyerConversionData stored(Prefs().GetString(ConversionDataKey));
    if (stored.IsValid()) {
        LogInfo("Appsflyer Conversion Data already exists: {}", stored.RawConversionData());
        // Set before processing, so that `ProcessConversionData` finds the data unchanged and
        // doesn't write it back to the store.
        Conversion::Instance().current = stored;
        ProcessConversionData(stored);
    } else {
        Log::Info("First Fetch Appsflyer Conversion Data");
        // Nothing valid is stored yet, so processing waits until the manager raises its event.
        NuboAppsflyerManagerV1::Instance().OnGetConversionData.Add(
            Bind(this, &AppsFlyerService::ProcessConversionData));
    }
}

void AppsFlyerService::ProcessConversionData(const AppsflyerConversionData& data)
{
    LogInfo("[Appsflyer]: ConversionData changed: {}", data.RawConversionData());
    const std::string source = data.GetMediaSource();
    const std::string campaign = data.GetCampaign();
    // An install without a media source is reported as "organic" if the data says so, and
    // otherwise as "unknown".
    const std::string_view unnamedSource = data.IsOrganicInstall() ? "organic" : Unknown;
    m_NuboSDK.ReportUserProperty("af_media_source", source.empty() ? unnamedSource : source);
    m_NuboSDK.ReportUserProperty("af_campaign", campaign.empty() ? Unknown : campaign);

    // An empty optional differs from any value, so the first data to arrive is always saved.
    if (ConversionData() != data) {
        Prefs().SetString(ConversionDataKey, data.RawConversionData());
        Conversion::Instance().current = data;
        Log::Info("Appsflyer Conversion Data changed!!!");
    }
    data.Dump();
    // Raised even when nothing changed, so listeners also hear of data that was read from the
    // store.
    OnConversionData().Raise(data);
}

} // namespace mahjong
