/*
 * Starts the SDK's services and carries on as their callbacks come in. StartWithConfig stores the
 * configuration that later steps read, then starts analytics, Firebase, Facebook and remote
 * configuration in that order. The rest hangs on Firebase: its dependency result sets off the
 * remote fetch, and its id leads to InternalInitAnalyticFlow, which applies the services
 * configuration, starts consent and, after a delay, the custom drivers. Results are passed on to
 * the app through Callbacks.
 */
#include "services/NuboFacade.h"

#include "core/Json.h"
#include "engine/Time.h"
#include "platform/Settings.h"
#include "services/NuboSDK.h"
#include "services/NuboSDKModel.h"
#include "services/analytics/AnalyticRecordManager.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/FBService.h"
#include "services/consent/NuboConsent.h"
#include "services/debugger/NuboSDKDebugger.h"
#include "services/identity/FirebaseUtil.h"
#include "services/identity/KVTConfig.h"
#include "services/remote/ABTestManager.h"
#include "services/remote/NuboSettings.h"
#include "services/util/CrashlyticsAgent.h"
#include "services/util/JsonParser.h"
#include "services/util/Logging.h"
#include "services/util/Utilities.h"

namespace mahjong {
namespace {

using NuboSDK::LogI;
using NuboSDK::ServicesConfigKey;
namespace Callbacks = NuboSDK::Callbacks;

constexpr Seconds DependencyRetryDelay = 5s;
constexpr Seconds CustomDriverDelay = 2s;

void LogEx(const std::exception& exception)
{
    Log::Exception(exception);
}

/// Runs a step. Its failure is logged and handed to `onException`, and goes no further.
void Try(const Action& method, const Callback<const std::exception&>& onException = {}, const Action& onFinal = {})
{
    // Without an action nothing runs, `onFinal` included.
    if (!method)
        return;
    try {
        method();
    } catch (const std::exception& error) {
        LogEx(error);
        // Called without a test, like `onFinal` below, though both default to empty; their types
        // must therefore accept a call when empty. The call is outside the try block, so an
        // exception thrown by the handler itself does leave this function.
        onException(error);
    }
    onFinal();
}

Callback<const std::exception&> LogReasonAfter(std::string preface)
{
    return [preface](const std::exception& error) { NuboSDK::LogE(preface + error.what()); };
}

/// The shipped services configuration. Unless it names a bundle id, it gets the deployment's.
std::string LoadDefaultNuboServiceJson()
{
    const std::string& text = NuboSettings::ShippedServices();
    std::optional<Json> config = TryParseJson(text);
    // A text that can't be parsed or has no such object is returned unchanged, and judging it is
    // left to whoever reads it.
    if (!config || !config->contains("app_settings") || !config->at("app_settings").is_object())
        return text;
    config->at("app_settings").emplace("bundle_id", AppSettings().BundleId());
    return ToJsonText(*config);
}

void PrepareCustomEventDrivers()
{
    Analytics::PrepareCustomDrivers();
}

// The ids are set before the flush and before listeners are told, so a listener that asks for them
// gets the new ones. After a failure nothing is set, but listeners still hear of it.
void OnGetNuboUID(bool isSuccess)
{
    if (isSuccess) {
        NuboSDKModel::Instance().SetUserId(KVTConfig::KVT_UID());
        Analytics::SetUid(NuboSDK::UID());
        Analytics::SetIDFA(KVTConfig::IDFA());
        Analytics::SetIDFV(KVTConfig::IDFV());
        CrashlyticsAgent::SetUserId(NuboSDK::UID());
        Analytics::ShouldFlushNuboEvents();
    }
    Callbacks::SDK::OnUserAuthResult().Raise(isSuccess);
}

} // namespace

void NuboFacade::StartWithConfig(NuboSDKInitConfig config, const Callback<bool>& onComplete)
{
    // Comes first, because the steps below and the later callbacks read `initConfig` and not the
    // parameter.
    initConfig = std::move(config);
    isInitialSuccess = false;
    // The start of the span that OnBoostSessionOver measures.
    sessionInfo.startTime = Time::UtcNow();
    if (initConfig.LogEnabledInDebugMode)
        Analytics::SetEnableDebugAnalytics(true);
    if (!initConfig.AutoNotificationPermission)
        FirebaseUtil::Instance().SetAutoFetchFcmToken(false);
    // Must precede InitServices, where InitRemoteConfig reads the debug mode and hands it to the
    // manager.
    if (initConfig.DebugMode) {
        NuboSDK::SetDebugModeEnabled(true);
        AnalyticRecordManager::Instance().InitRecorder();
    }
    KVTConfig::MoveSecrets();
    InitThreadHandler();
    RunGuarded([this] { InitNetworkMonitor(); });
    InitServices();
    // Reports that the starting steps have been gone through. Firebase and the remote fetch give
    // their results through callbacks of their own.
    onComplete(true);
}

void NuboFacade::InitThreadHandler()
{
    // A handler that has left the Prepare state is not registered again.
    if (threadHandler->State() == UpdaterState::Prepare)
        NuboSDK::RegisterUpdater(threadHandler);
}

void NuboFacade::InitNetworkMonitor()
{
    const auto onFirstOfflineToday = [](const std::string& from) {
        NuboSDK::LogEvent("nubo_offline", {{"from", from}}, EventSetting::FirebaseAndNubo());
    };
    networkStatusMonitor = std::make_unique<NetworkStatusMonitor>(&Analytics::SetNetworkStatus, onFirstOfflineToday);
}

void NuboFacade::InitServices()
{
    LogI("#1.1 ---- Init Analytics ----");
    RunGuarded([this] { Analytics::Init(initConfig.CustomAnalyticDelegate); });
    RunGuarded(NuboSDK::ReportBasicUserProperties);

    LogI("#1.2 --- InitFirebase ---");
    RunGuarded([this] { InitFirebase(); });

    LogI("#1.3 --- InitFacebook ---");
    RunGuarded([] { FBService::Instance().StartService(&Analytics::OnFBInitComplete); });

    LogI("#1.4 --- InitRemoteConfig ---");
    // Runs without a guard: an exception here leaves `isInitialSuccess` false and also skips the
    // `onComplete` call in StartWithConfig.
    InitRemoteConfig();
    isInitialSuccess = true;
}

void NuboFacade::InitFirebase()
{
    FirebaseUtil::Init(Bind(this, &NuboFacade::OnFirebaseDepsCheckResult),
                       Bind(this, &NuboFacade::InternalInitAnalyticFlow), &OnGetNuboUID,
                       Bind(this, &NuboFacade::OnFirebaseLoginResult));
}

void NuboFacade::InitRemoteConfig()
{
    // A copy, so that adding the shipped configuration does not alter what the app passed in. It
    // goes under the key that GetRemoteServicesConfig reads as the usual one.
    ValueMap defaults = initConfig.DefaultRemoteData;
    defaults.SetUnlessEmpty(ServicesConfigKey, LoadDefaultNuboServiceJson());
    InitRemoteConfigManager(std::move(defaults), NuboSDK::DebugModeEnabled());
}

void NuboFacade::InitRemoteConfigManager(ValueMap defaults, bool isDebugMode)
{
    remoteConfigManager = std::make_unique<Nubo::RemoteConfigManager>(
        std::move(defaults), Bind(this, &NuboFacade::OnFetchRemoteComplete), isDebugMode);
}

void NuboFacade::OnFirebaseDepsCheckResult(bool isSuccess)
{
    LogI(fmt::format("#3 --- On FirebaseDeps: {} ---", FlagText(isSuccess)));
    isFirebaseReady = isSuccess;
    // A failure is not announced to listeners. InitFirebase runs again after 5 seconds with the
    // same callbacks, and this repeats without a limit until a check succeeds.
    if (!isSuccess) {
        NuboSDK::Delay(DependencyRetryDelay, Bind(this, &NuboFacade::InitFirebase));
        return;
    }
    RunGuarded([this] { InternalFetchAllConfigs(); });
    RunGuarded([] { Callbacks::SDK::OnFirebaseReady().Raise(true); });
    Analytics::OnFirebaseInitCompleted();
}

void NuboFacade::InternalFetchAllConfigs()
{
    // Uses the manager that InitRemoteConfig creates, so the dependency result must arrive after
    // that step.
    remoteConfigManager->OnFirebaseReady();
}

void NuboFacade::OnFetchRemoteComplete(bool isSuccess)
{
    // `isSuccess` is tested first, so a failed fetch does not use up the flag. For a failure
    // followed by two successes, ABTestManager starts at the second fetch, while listeners hear of
    // all three.
    if (isSuccess && !std::exchange(m_FirstFetchSuccess, true)) {
        LogI(fmt::format("#6 --- Remote fetch complete: {} ---", FlagText(isSuccess)));
        ABTestManager::Init();
    }
    Callbacks::Remote::OnRemoteFetchComplete().Raise(isSuccess);
}

void NuboFacade::OnFirebaseLoginResult(bool isSuccess, const std::optional<SignedInUser>& user)
{
    // Stored before the callback is raised, so that listeners find the same user here.
    firebaseUser = user;
    Callbacks::SDK::OnFirebaseUserAuthResult().Raise(isSuccess, user);
}

// Runs when Firebase hands over its id. The analytics service is set up with that id before the
// services configuration is applied.
void NuboFacade::InternalInitAnalyticFlow(const std::string& firebaseId)
{
    Analytics::InitNuboAnalyticService(firebaseId, NuboSDK::Version);
    LogI("#4 --- Apply remote services config ---");
    InitAllNuboServices();
    PrepareCustomEventDrivers();
    OnBoostSessionOver();
    RunGuarded(NuboConsent::RefreshConsentData);

    NuboSDK::Delay(CustomDriverDelay, [] {
        LogI("#5 --- Init all custom drivers ---");
        // The routine is created inside the delayed action, so InitCustomDrives is not called
        // until the 2 seconds are over.
        NuboSDK::StartRoutine(Analytics::InitCustomDrives());
    });
}

void NuboFacade::OnBoostSessionOver()
{
    LogI("#7 --- SDK is ready, report Info ---");
    // Seconds since StartWithConfig, including the wait for Firebase and the applying of services.
    sessionInfo.boostDuration = Seconds(Time::UtcNow() - sessionInfo.startTime).count();
}

void NuboFacade::InitAllNuboServices()
{
    NuboSDK::SetSDKEventPriority();
    RunGuarded(NuboSDK::InitNotiPermission);
    if (auto config = GetRemoteServicesConfig()) {
        // Must be stored before it is applied: InitAdjustEventMap asks CheckAdjustEnabled, which
        // looks at `appServicesConfig` and not at the configuration being passed along. When none
        // can be read, the former one stays.
        appServicesConfig = std::move(config);
        // An exception here ends the applying midway and keeps what was set up to that point;
        // consent and the steps after it still run.
        Try([this] { ApplyServices(*appServicesConfig); }, LogReasonAfter("--- ERROR on apply services: "));
    }
    if (!initConfig.UseCustomConsent) {
        LogI("#4.6 --- Start Consent Flow ---");
        Try(NuboSDK::StartConsentFlow, LogReasonAfter("--- ERROR on StartConsentFlow: "));
    }
    RunGuarded(NuboSDK::AndroidApplySystemProps);
    // Means that the steps were gone through, even if no configuration was found or applying it
    // failed. Set before the callback, so listeners already see it.
    isServiceReady = true;
    RunGuarded([] { Callbacks::SDK::OnNuboServiceReady().Raise(); });
}

/// The first that can be read of the custom key's value, the usual key's, and the one that shipped.
std::optional<NuboServicesConfig> NuboFacade::GetRemoteServicesConfig() const
{
    const std::string& customKey = initConfig.CustomServiceKey;
    const std::string custom = customKey.empty() ? "" : NuboSDK::GetRemoteString(customKey);
    const std::string usual = NuboSDK::GetRemoteString(ServicesConfigKey);
    if (!customKey.empty() && custom.empty() && !usual.empty())
        LogI("--- No remote data found with: " + customKey + "  -> Using default key nubo_services and local data!!!");

    // A text that is present but unreadable does not end the search: with a broken custom value,
    // the usual key is tried next and then the shipped text. Empty texts are passed over without a
    // warning.
    for (const std::string& text : {custom, usual, LoadDefaultNuboServiceJson()}) {
        if (auto config = JsonParser::ToObject<NuboServicesConfig>(text))
            return config;
        if (!text.empty())
            NuboSDK::LogW("--- Passing over a services configuration that can't be read");
    }
    return std::nullopt;
}

void NuboFacade::ApplyServices(const NuboServicesConfig& config)
{
    NuboSettings& settings = NuboSettings::Instance();
    LogI("#4.1 --- Start apply services ---");
    if (const auto& adjust = config.adjust_settings) {
        settings.UpdateAdjustTokens(adjust->AndroidToken(), adjust->iOSToken());
        settings.UpdateAdjustEvents(adjust->events);
        InitAdjustEventMap(config);
    }

    LogI("#4.2 --- Start NuboSettings ---");
    // The Adjust part above does not depend on this one, so a configuration without app settings
    // still updates the tokens and events.
    if (!config.app_settings)
        return;
    const TchFbModeEnum mode = config.GetTchFacebookMode();
    Analytics::SetTchFbMode(mode);
    LogI(fmt::format("#4.2.1 --- Set TchFbMode: {}", mode == TchFbModeEnum::Mode02 ? "Mode02" : "Mode001"));
    settings.UpdateAppSettings(*config.app_settings, config.fb_settings ? config.fb_settings->fb_app_id : "",
                               config.GetUsingUUID(), config.GetCdnHost());
}

// Needs `adjust_settings` to be present, which ApplyServices has tested before the call.
void NuboFacade::InitAdjustEventMap(const NuboServicesConfig& config)
{
    if (!CheckAdjustEnabled())
        return;
    adjustToken = config.adjust_settings->AndroidToken();
    // Cleared so that events dropped from a newer configuration don't linger.
    adjustEventMap.clear();
    for (const std::string& entry : config.adjust_settings->events) {
        const auto parts = NuboSDKUtils::SplitFields(entry, ',');
        // An entry is a name and a token split by a comma: "win,x1" maps win to x1, and "win"
        // alone maps it to an empty text. If a name occurs twice, the later entry wins.
        if (!entry.empty())
            adjustEventMap[parts[0]] = parts.size() > 1 ? parts[1] : "";
    }
}

bool NuboFacade::CheckAdjustEnabled() const
{
    const bool isEnabled = appServicesConfig && appServicesConfig->IsAdjustEnabled();
    if (!isEnabled)
        Log::Info("!Adjust is not enabled");
    return isEnabled;
}

} // namespace mahjong
