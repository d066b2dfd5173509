/*
 * Routes events, user properties and identities to the Firebase, Facebook, own and custom sinks
 * that Init creates. Events are sent according to their settings, while properties and identities
 * pass through one properties manager. The Firebase, Facebook and own sinks hold what they get
 * until the matching completion call here flushes them. Before Init there are no sinks, and most
 * calls then do nothing. The remaining shared state, such as the debug flag and the time of the
 * last success rate report, lives in one Pipeline singleton.
 */
#include "services/analytics/Analytics.h"

#include "engine/Time.h"
#include "providers/Masking.h"
#include "providers/Providers.h"
#include "services/analytics/AnalyticRecordManager.h"
#include "services/analytics/CustomEventDriverManager.h"
#include "services/analytics/EventDrivers.h"
#include "services/analytics/FBService.h"
#include "services/analytics/MidWarePropertiesManager.h"
#include "services/analytics/NuboAnalytics.h"
#include "services/identity/BackendRecords.h"
#include "services/identity/DeviceUtil.h"
#include "services/identity/FirebaseUtil.h"
#include "services/identity/KVTConfig.h"
#include "services/util/CrashlyticsAgent.h"
#include "services/util/NuboLog.h"

namespace mahjong::Analytics {
namespace {

constexpr Seconds SessionTimeout = 30min;
constexpr Seconds SuccessRateInterval = 120s;
constexpr Seconds OwnAgentFlushDelay = 0.1s;
constexpr std::string_view NotSet = "not_set";

/// What `Init` makes.
struct Sinks {
    explicit Sinks(const std::shared_ptr<IAnalyticDelegate>& delegate) : custom(delegate) {}

    CustomEventDriverManager custom;
    FBEventDriver social;
    FirebaseEventDriver service;
    NuboEventDriver own;
    // Declared last because it is built from three of the members above, which must exist first
    // and outlive it. The social sink is not among them, so it gets no properties or identities
    // from here.
    MidWarePropertiesManager properties{own, service, custom};
};

struct Pipeline : Singleton<Pipeline> {
    std::unique_ptr<Sinks> sinks;
    std::atomic<bool> isDebugEnabled = false;
    bool hasStartedOwnAgent = false;
    std::atomic<TchFbModeEnum> tchFbMode = TchFbModeEnum::Mode001;
    std::atomic<Ticks> lastSuccessRateReport{Ticks(0)}; ///< Local time.
};

/// Null before `Init`.
Sinks* CurrentSinks()
{
    // Checks for the instance first, so that merely asking before Init does not create the
    // pipeline.
    return Pipeline::CheckInstance() ? Pipeline::Instance().sinks.get() : nullptr;
}

/// Sends a property to every sink that takes them. False before `Init`.
bool SendProperty(std::string_view key, std::string_view value)
{
    Sinks* sinks = CurrentSinks();
    if (sinks)
        sinks->properties.ReportProperty(key, value);
    return sinks != nullptr;
}

void SendPropertyUnlessEmpty(std::string_view key, std::string_view value)
{
    if (!value.empty())
        SendProperty(key, value);
}

using OwnProperty = MidWarePropertiesManager::OwnProperty;

/// An empty id goes nowhere.
void SendIdentity(std::string_view key, std::string_view id, AbstractEventDriver::IdentitySetter set,
                  OwnProperty ownProperty = OwnProperty::Yes)
{
    if (Sinks* sinks = CurrentSinks(); sinks && !id.empty())
        sinks->properties.ReportIdentity(key, id, set, ownProperty);
}

std::string_view OrNotSet(std::string_view id)
{
    // The placeholder gets a missing id past the empty check in SendIdentity, so the sinks are
    // told that it is missing.
    return id.empty() ? NotSet : id;
}

} // namespace

// Reports the error without throwing it again. Until Firebase is ready, it goes to the log instead
// of Crashlytics.
void CatchError(const std::exception& error)
{
    if (IsFirebaseReady())
        CrashlyticsAgent::LogException(error);
    else
        LogError("Catch Error: {}", error.what());
}

void Init(const std::shared_ptr<IAnalyticDelegate>& customEventDelegate)
{
    // A second call changes nothing, and its delegate is ignored.
    if (IsInitialized())
        return;

    // Singletons are made on the main thread, so all that an event from another thread may touch is made here.
    Providers::Instance();
    AnalyticRecordManager::Instance();
    FBService::Instance();
    NuboAnalytics::Instance();
    FirebaseUtil::Instance();
    DeviceUtil::KnownDeviceInfo();
    Nubo::Log::LogLevel();

    // Comes last, because IsInitialized turns true here and events are accepted from then on.
    Pipeline::Instance().sinks = std::make_unique<Sinks>(customEventDelegate);
}

bool IsInitialized()
{
    return CurrentSinks() != nullptr;
}

bool EnableDebugAnalytics()
{
    return Pipeline::Instance().isDebugEnabled;
}

void SetEnableDebugAnalytics(bool isEnabled)
{
    Pipeline::Instance().isDebugEnabled = isEnabled;
}

// Call it once Firebase has started: it releases the waiting events and properties first, then
// starts crash reporting and turns on collection with the session timeout. The ready state is only
// logged and does not hold back the flush.
void OnFirebaseInitCompleted()
{
    LogInfo("{} --- Analytics Init After FirebaseReady:{}", LogTag, FlagText(IsFirebaseReady()));
    if (Sinks* sinks = CurrentSinks())
        sinks->service.TriggerFlush();
    CrashlyticsAgent::Init();
    Guarded([] { Providers::Instance().analytics->EnableCollection(SessionTimeout); });
}

void OnFBInitComplete()
{
    LogInfo("{} --- FBEvent is Ready -> _fbEventDriver.TriggerFlush", LogTag);
    if (Sinks* sinks = CurrentSinks())
        sinks->social.TriggerFlush();
}

void InitNuboAnalyticService(std::string_view firebaseId, std::string_view nuboSDKVersion)
{
    // The flag is set before the work starts, so later calls return at once, even with a different
    // Firebase id or SDK version.
    if (std::exchange(Pipeline::Instance().hasStartedOwnAgent, true))
        return;
    Guarded([&] {
        const std::string deviceInfo = DeviceInfoData::Current().ToString();
        LogInfo("{} --- InitNuboAnalyticService: IsDebug:{}  firebaseId:{}", LogTag, FlagText(PlatformUtil::IsDebug),
                firebaseId);
        NuboAnalytics::Instance().Init(KVTConfig::KVT_X_APP_ID(), deviceInfo, firebaseId, nuboSDKVersion,
                                       &OnNuboAnalyticsInitComplete, PlatformUtil::IsDebug);
    });
}

// The flush is not immediate: it is tried 0.1 s later, and then still has to pass the checks in
// ShouldFlushNuboEvents.
void OnNuboAnalyticsInitComplete()
{
    SpawnAfter(OwnAgentFlushDelay, &ShouldFlushNuboEvents);
}

// Flushes the own sink instead of answering a question. It needs the agent to be ready and a user
// id to be known, and these may come in either order, so call it again whenever one of them
// changes. Until both hold, the events stay in the sink's backlog; after the flush, further calls
// do nothing.
void ShouldFlushNuboEvents()
{
    Sinks* sinks = CurrentSinks();
    if (!sinks || sinks->own.IsReady() || !IsNuboAnalyticsReady() || KVTConfig::KVT_UID().empty())
        return;
    LogInfo("{} --- NuboEvents is Ready -> _nuboEventDriver.TriggerFlush", LogTag);
    sinks->own.TriggerFlush();
}

bool IsFirebaseReady()
{
    return FirebaseUtil::Instance().IsFirebaseInitialized();
}

bool IsNuboAnalyticsReady()
{
    return NuboAnalytics::Instance().IsReady();
}

void AddCustomDriver(std::shared_ptr<CustomEventDriver> driver)
{
    if (Sinks* sinks = CurrentSinks())
        sinks->custom.AddCustomDriver(std::move(driver));
}

void PrepareCustomDrivers()
{
    if (Sinks* sinks = CurrentSinks())
        sinks->custom.Prepare();
}

// Finishes without waiting when there are no sinks, so it can be awaited before Init.
Routine InitCustomDrives()
{
    if (Sinks* sinks = CurrentSinks())
        co_await sinks->custom.Initialize();
}

void DispatchConsentData(const ConsentData& data)
{
    if (Sinks* sinks = CurrentSinks())
        sinks->custom.SetConsentData(data);
}

void TransmitFCMTokenReceived(const std::string& token)
{
    if (Sinks* sinks = CurrentSinks())
        sinks->custom.TransmitFCMTokenReceived(token);
}

// Hands the event to each built-in sink that its setting allows. Before Init the event is logged
// as an error and dropped, not kept for later. A null event is ignored.
void TrackEvent(const TrackingEventPtr& event)
{
    Sinks* sinks = CurrentSinks();
    if (!sinks) {
        Log::Error("Analytics not initialized");
        return;
    }
    if (!event)
        return;
    // An event without a setting of its own goes to all sinks.
    const EventSetting setting = event->Setting().value_or(EventSettingAll);
    LogInfo("{} --- Analytics::TrackEvent: {} | priority: {} | data:{} | eventSetting: {}", LogTag, event->EventName(),
            ToString(event->Priority()), event->Data().empty() ? "" : event->Data().ToJsonText(), setting.ToString());

    // Each sink has its own guard, so that a failure in one does not keep the event from the next.
    if (setting.EnableFirebaseAnalytics)
        Guarded([&] { sinks->service.AddEvent(event); });
    if (setting.EnableNuboAnalytics)
        Guarded([&] { sinks->own.AddEvent(event); });
    if (setting.EnableFacebookAnalytics)
        Guarded([&] { sinks->social.AddEvent(event); });
    // Custom drivers get every event, whatever the setting says; no flag is checked for them here.
    sinks->custom.AddEvent(event);
}

TchFbModeEnum TchFbMode()
{
    return Pipeline::Instance().tchFbMode;
}

void SetTchFbMode(TchFbModeEnum mode)
{
    // Any other value, such as one cast from a number, leaves the present mode as it is.
    if (mode == TchFbModeEnum::Mode001 || mode == TchFbModeEnum::Mode02)
        Pipeline::Instance().tchFbMode = mode;
}

// Unlike the named setters below, this one reports a call that comes before Init, through
// CatchError and without throwing. Each successful call also gives the success rate report a
// chance to run.
void SetUserProperty(std::string_view key, std::string_view value)
{
    if (!SendProperty(key, value)) {
        CatchError(std::logic_error(
            fmt::format("[{}][SDK] Analytics did not initialized, Call <Analytics.Init()> first!", LogTag)));
        return;
    }
    ReportEventSuccessRate();
    LogInfo("{} --- SetUserProperty -> propertyName:{}, propertyValue:{}", LogTag, key, LoggableProperty(key, value));
}

void SetUid(std::string_view uid)
{
    // Uses the manager's separate path for the user id, not SendIdentity. An empty id is ignored,
    // so it cannot clear an earlier one.
    if (Sinks* sinks = CurrentSinks(); sinks && !uid.empty())
        sinks->properties.ReportUid(uid);
}

void SetDeviceId(std::string_view id)
{
    // An empty id is dropped here, as it is for the Android id and IDFV. The advertising and
    // attribution ids below send "not_set" instead.
    SendIdentity("device_id", id, &AbstractEventDriver::SetDeviceId);
}

void SetAndroidId(std::string_view id)
{
    SendIdentity("android_id", id, &AbstractEventDriver::SetAndroidId);
}

void SetIDFV(std::string_view id)
{
    SendIdentity("idfv", id, &AbstractEventDriver::SetIDFV);
}

void SetAdjustDeviceId(std::string_view id)
{
    // This and the AppsFlyer id pass OwnProperty::No; the other identities sent through
    // SendIdentity keep the default Yes.
    SendIdentity("adjust_id", OrNotSet(id), &AbstractEventDriver::SetAdjustId, OwnProperty::No);
}

void SetAppsflyerId(std::string_view id)
{
    SendIdentity("appsflyer_id", OrNotSet(id), &AbstractEventDriver::SetAppsflyerId, OwnProperty::No);
}

void SetGoogleAdId(std::string_view id)
{
    SendIdentity("ad_id", OrNotSet(id), &AbstractEventDriver::SetGoogleAdId);
}

void SetIDFA(std::string_view id)
{
    SendIdentity("idfa", OrNotSet(id), &AbstractEventDriver::SetIDFA);
}

void SetAttStatus(std::string_view status)
{
    // An empty status is skipped, so the value sent before stays in force. The same holds for the
    // next two setters.
    SendPropertyUnlessEmpty("att_status", status);
}

void SetNotiPerm(std::string_view status)
{
    SendPropertyUnlessEmpty("noti_perm", status);
}

void SetUserCreatedTime(std::string_view timestamp)
{
    SendPropertyUnlessEmpty("user_created_timestamp", timestamp);
}

void SetBLevel(int level)
{
    SendProperty("b_level", std::to_string(level));
}

void SetBPlay(int count)
{
    SendProperty("b_play", std::to_string(count));
}

void SetAnalyticsExperimentGroup(std::string_view group)
{
    // From here on, the text setters send an empty value as it is.
    SendProperty("nubo_analytics_exp", group);
}

void SetSignUpMethod(std::string_view method)
{
    SendProperty("sign_up_method", method);
}

void SetFirstOpenTime(std::string_view timestamp)
{
    SendProperty("first_open_time", timestamp);
}

void SetNetworkStatus(std::string_view status)
{
    SendProperty("network", status);
}

void SetFirebaseUserId(std::string_view uid)
{
    // A call before Firebase is ready is dropped, not queued, so the caller must repeat it
    // afterwards.
    if (!IsFirebaseReady())
        return;
    Nubo::Log::I(LogTag, "SetUserIDProperty -> userID:{0}", uid);
    Guarded([&] { Providers::Instance().analytics->SetUserId(uid); });
    CrashlyticsAgent::SetUserId(uid);
}

void ReportNuboEXPGroupId()
{
    // Reads the group from the agent at the time of the call, so a later change needs another
    // call.
    const std::string group = NuboAnalytics::Instance().ExperimentGroupId();
    LogInfo("{} --- Nubo EXP: GroupId:{}", LogTag, group);
    SetAnalyticsExperimentGroup(group);
}

void ReportEventSuccessRate()
{
    std::atomic<Ticks>& lastReport = Pipeline::Instance().lastSuccessRateReport;
    const Ticks now = Time::LocalNow().SinceYearOne();
    // Reports at most once per interval: after a report at 12:00:00, a call at 12:02:00 is still
    // skipped and one at 12:02:01 reports. The stored time starts at zero, so the first call
    // passes. If two threads get here together, the exchange succeeds for only one of them.
    if (Ticks last = lastReport; now - last > SuccessRateInterval && lastReport.compare_exchange_strong(last, now))
        NuboAnalytics::Instance().ReportEventSuccessRate();
}

void LogCrashlytics(std::string_view msg, bool isException)
{
    // Messages that come before Init are dropped without a trace.
    if (!IsInitialized())
        return;
    if (isException)
        CrashlyticsAgent::LogException(msg);
    else
        CrashlyticsAgent::Log(msg);
}

void LogCrashlytics(const std::exception& exception)
{
    // Passes on only the text of the exception, whereas CatchError hands over the exception
    // itself.
    LogCrashlytics(exception.what(), true);
}

} // namespace mahjong::Analytics
