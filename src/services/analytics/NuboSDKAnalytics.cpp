/*
 * Forwards the game's analytics calls to `Analytics` and `CrashlyticsAgent`. Free events pass
 * through `LogEvent`, which settles their priority from a shared table by name and hands a
 * `TrackingEvent` to `Analytics::TrackEvent`. The small helpers at the top build the entries that
 * related events share and merge the caller's `extra` over them. Some events, such as those for
 * levels, achievements and HP, are refused with an error until the SDK has started; the others go
 * on without a check here.
 */
#include "services/analytics/NuboSDKAnalytics.h"

#include "foundation/util/Singleton.h"
#include "services/NuboSDKApp.h"
#include "services/NuboSDKStart.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/NuboAnalytics.h"
#include "services/identity/KVTConfig.h"
#include "services/remote/NuboSettings.h"
#include "services/util/CrashlyticsAgent.h"
#include "services/util/Logging.h"

#include <map>

namespace mahjong::NuboSDK {
namespace {

// Shared by the setters and `LogEvent`. The transparent `std::less<>` lets a `Text` be looked up
// without building a string.
struct EventPriorities : Singleton<EventPriorities> {
    std::map<std::string, EventPriority, std::less<>> byName;
};

// `calledAs` is the name shown in the advice, apart from the `operation` that was refused. An
// early `LogLevelStart` for level 7 reads "LogLevelStart 7 :: Please call <NuboSDK.Start()> first,
// before you call <LogLevelStart>."
template <class Subject>
std::string TooEarly(Text operation, const Subject& subject, Text calledAs)
{
    return fmt::format("{} :: {} {} :: Please call <NuboSDK.Start()> first, before you call <{}>.", LOG_TAG, operation,
                       subject, calledAs);
}

// `subject` serves only the message; it lets the log tell which level or achievement was lost.
template <class Subject>
bool CheckStarted(Text operation, const Subject& subject)
{
    if (!IsInitialSuccess())
        LogE(TooEarly(operation, subject, operation));
    return IsInitialSuccess();
}

// Takes `data` by value, so the merge changes a copy and the caller's map stays as it was.
void LogWithExtra(Text eventName, ValueMap data, const ValueMap& extra)
{
    LogEvent(eventName, std::move(data.Merge(extra)));
}

// The entries common to the three "att_reguide" events.
ValueMap ReguideData(Text type, int showTimes, int installDays)
{
    return {{"type", type}, {"show_times", showTimes}, {"install_days", installDays}};
}

// The entries common to the request for notification permission and its result.
ValueMap PromptData(int requestTimes, int showTimes, int deniedTimes, Text promptTrigger)
{
    return {{"request_times", requestTimes},
            {"show_times", showTimes},
            {"denied_times", deniedTimes},
            {"prompt_trigger", promptTrigger}};
}

} // namespace

void LogEvent(Text eventName, ValueMap data, std::optional<EventSetting> setting, EventPriority priority)
{
    // A priority given by the caller is kept. Only `Unknown` asks the table, so an entry there
    // cannot override an explicit choice.
    if (priority == EventPriority::Unknown)
        priority = GetEventPriority(eventName);
    Analytics::TrackEvent(TrackingEvent::Create(std::string(eventName), std::move(data), setting, priority));
}

EventPriority GetEventPriority(Text eventName)
{
    const auto& priorities = EventPriorities::Instance().byName;
    const auto found = priorities.find(eventName);
    // Names that were never set get `Default`.
    return found == priorities.end() ? EventPriority::Default : found->second;
}

int GetEventPriorityInt(Text eventName)
{
    return int(GetEventPriority(eventName));
}

void SetEventPriority(EventPriority priority, Text eventName)
{
    // An empty name is ignored. Setting a name again replaces its earlier priority.
    if (!eventName.empty())
        EventPriorities::Instance().byName[std::string(eventName)] = priority;
}

void SetEventPriority(EventPriority priority, const Names& eventNames)
{
    for (const std::string& eventName : eventNames)
        SetEventPriority(priority, eventName);
}

void SetSDKEventPriority()
{
    // Replaces whatever these four names had before, so a priority of the game's own for them must
    // be set after this step.
    SetEventPriority(EventPriority::Emergence,
                     Names{"tch_ad_rev_roas_001", "tch_ad_rev_roas_02", "level_start", "level_end"});
}

void SetScreen(Text screen, Text extra)
{
    // An early screen is dropped, not kept for later.
    if (IsInitialSuccess())
        Analytics::SetCurrentScreen(screen, extra);
    else
        LogWarning("{} :: SetScreen {} can not be set before SDK init!", LOG_TAG, screen);
}

void SetUserProperty(Text key, Text value)
{
    Analytics::SetUserProperty(key, value);
}

void SetUID(Text uid)
{
    // The crash reports need the same user id as the events, so both are set together.
    Analytics::SetUid(uid);
    CrashlyticsAgent::SetUserId(uid);
}

void SetUserBLevel(int bLevel)
{
    // `Analytics` and the SDK's own `SetBLevel` each get the value; leaving one out would let the
    // two drift apart. `SetUserBPlay` follows the same pattern.
    Analytics::SetBLevel(bLevel);
    SetBLevel(bLevel);
}

void SetUserBPlay(int bPlay)
{
    Analytics::SetBPlay(bPlay);
    SetBPlay(bPlay);
}

void SetUserCoin(int coin)
{
    // User properties are texts, so a coin count of 120 is sent as "120".
    SetUserProperty("coin", std::to_string(coin));
}

void SetUserExp(int exp)
{
    SetUserProperty("exp", std::to_string(exp));
}

void SetUserHp(int hp)
{
    SetUserProperty("hp", std::to_string(hp));
}

void SetUserGrade(int grade)
{
    SetUserProperty("grade", std::to_string(grade));
}

void SetATTStatus(Text status)
{
    Analytics::SetAttStatus(status);
}

// Sends what `KVTConfig` holds at this moment, so the ids must have been stored before. The uid
// goes to `Analytics` alone here, unlike in `SetUID`.
void ReportBasicUserProperties()
{
    Analytics::SetUid(KVTConfig::KVT_UID());
    Analytics::SetDeviceId(KVTConfig::KVT_DEVICE_ID());
    Analytics::SetFirstOpenTime(KVTConfig::FIRST_OPEN_TIME());
    Analytics::SetUserCreatedTime(KVTConfig::USER_CREATED_TIMESTAMP());
    Analytics::SetIDFA(KVTConfig::IDFA());
    Analytics::SetIDFV(KVTConfig::IDFV());
    Analytics::SetAndroidId(KVTConfig::ANDROID_ID());
    Analytics::SetGoogleAdId(KVTConfig::GOOGLE_ADID());
}

std::string GetNuboExperimentGroupId()
{
    // Once the agent has started, the id can still be empty, when no configuration was chosen.
    return Analytics::IsNuboAnalyticsReady() ? NuboAnalytics::Instance().ExperimentGroupId() : "not_set";
}

void LogLevelStart(int levelId, Text startType, Text levelType, Text levelName, Text itemId, bool isReplay,
                   const ValueMap& extra)
{
    // `Analytics` takes the name before the type, and the start type after the item. These are all
    // texts, so the compiler would not notice a swap. `LogLevelEnd` reorders the name and type
    // too.
    if (CheckStarted("LogLevelStart", levelId))
        Analytics::LogLevelStart(levelId, levelName, levelType, itemId, startType, isReplay, extra);
}

void LogLevelContinue(int levelId, Text levelType, Text levelName, Text itemId, const ValueMap& extra)
{
    // The check is left to `LogLevelStart`, so an early call is logged under that name.
    LogLevelStart(levelId, "continue", levelType, levelName, itemId, true, extra);
}

void LogLevelReplay(int levelId, Text levelType, Text levelName, Text itemId, const ValueMap& extra)
{
    LogLevelStart(levelId, "replay", levelType, levelName, itemId, true, extra);
}

void LogLevelEnd(int levelId, Text result, Text levelType, Text levelName, Text itemId, int duration,
                 std::optional<int> step, std::optional<int> score, const ValueMap& extra)
{
    // `step` and `score` are passed on as they are, so one that was not given stays distinct from
    // 0.
    if (CheckStarted("LogLevelEnd", levelId))
        Analytics::LogLevelEnd(levelId, result, levelName, levelType, itemId, duration, step, score, extra);
}

void LogLevelFail(int levelId, Text levelType, Text levelName, Text itemId, int duration, std::optional<int> step,
                  std::optional<int> score, const ValueMap& extra)
{
    LogLevelEnd(levelId, ELevelResult::Fail, levelType, levelName, itemId, duration, step, score, extra);
}

void LogLevelFailExit(int levelId, Text levelType, Text levelName, Text itemId, int duration, std::optional<int> step,
                      std::optional<int> score, const ValueMap& extra)
{
    LogLevelEnd(levelId, ELevelResult::Exit, levelType, levelName, itemId, duration, step, score, extra);
}

void LogLevelFailTimeout(int levelId, Text levelType, Text levelName, Text itemId, int duration,
                         std::optional<int> step, std::optional<int> score, const ValueMap& extra)
{
    LogLevelEnd(levelId, ELevelResult::Timeout, levelType, levelName, itemId, duration, step, score, extra);
}

void LogLevelFirstEnd(Text levelType, Text levelName, int level, Text result, int duration, const ValueMap& extra)
{
    // Here `Analytics` takes the type before the name, so nothing is reordered.
    Analytics::LevelFirstEnd(levelType, levelName, level, result, duration, extra);
}

void LogLevelEndSuccess(int bPlay, const ValueMap& extra)
{
    // The limit itself still counts: with a limit of 10, play 10 is sent and play 11 is not.
    if (bPlay <= NuboSettings::Instance().AnalyticsSetting.levelEndSuccessNum)
        Analytics::TrackLevelEndSuccessEvent({bPlay, extra});
}

void LogLevelUp(int playerLevel, Text characterName, const ValueMap& extra)
{
    if (CheckStarted("LogLevelUp", playerLevel))
        Analytics::LevelUp(playerLevel, characterName, extra);
}

void LogAchievement(Text achievementId, const ValueMap& extra)
{
    if (CheckStarted("LogAchievement", achievementId))
        Analytics::UnlockAchievement(achievementId, extra);
}

void LogHpPoints(Text scene, int hp, int hpBefore, int hpAfter, const ValueMap& extra)
{
    if (!IsInitialSuccess()) {
        Log::Error(TooEarly("LogHpPoints", hp, "LogHpChanged"));
        return;
    }
    // The numbers are sent as given; `hp` is not worked out from the other two.
    LogWithExtra("hp_points", {{"item_category", scene}, {"hp", hp}, {"hp_before", hpBefore}, {"hp_after", hpAfter}},
                 extra);
}

void LogAttReguideImp(Text type, int showTimes, int installDays, const ValueMap& extra)
{
    LogWithExtra("att_reguide_imp", ReguideData(type, showTimes, installDays), extra);
}

void LogAttReguideClick(Text type, Text action, int showTimes, int installDays, const ValueMap& extra)
{
    LogWithExtra("att_reguide_clk", ReguideData(type, showTimes, installDays).Set("action", action), extra);
}

void LogAttReguideResult(Text type, Text action, Text result, int showTimes, int installDays, const ValueMap& extra)
{
    // The result travels as "item_category", next to the action.
    LogWithExtra("att_reguide_result",
                 ReguideData(type, showTimes, installDays).Set("action", action).Set("item_category", result), extra);
}

void LogTutorialBegin(const ValueMap& extra)
{
    LogEvent("tutorial_begin", extra);
}

void LogTutorialImp(int step, const ValueMap& extra)
{
    // The step is part of the name: step 3 gives "tutorial_3_imp". A priority for these events
    // must therefore be set for each step's full name.
    LogEvent(fmt::format("tutorial_{}_imp", step), extra);
}

void LogTutorialNextClick(int step, const ValueMap& extra)
{
    LogEvent(fmt::format("tutorial_{}_next_clk", step), extra);
}

void LogTutorialComplete(const ValueMap& extra)
{
    LogEvent("tutorial_complete", extra);
}

void LogTutorialClose(const ValueMap& extra)
{
    LogEvent("tutorial_close", extra);
}

void LogNotiPermImp(int requestTimes, int showTimes, int deniedTimes, Text promptTrigger, Text style, Text scene,
                    const ValueMap& extra)
{
    ValueMap data{{"item_category", style}};
    // "item_name" is left out altogether when there is no scene, so it is not sent as an empty
    // text.
    data.Merge(PromptData(requestTimes, showTimes, deniedTimes, promptTrigger)).SetUnlessEmpty("item_name", scene);
    LogWithExtra("noti_perm_imp", std::move(data), extra);
}

void LogNotiPermResult(int requestTimes, int showTimes, int deniedTimes, Text result, Text promptTrigger, Text style,
                       Text scene, const ValueMap& extra)
{
    ValueMap data = PromptData(requestTimes, showTimes, deniedTimes, promptTrigger);
    // The outcome has an entry of its own here, because "item_category" already holds the style.
    data.Set("result", result).Set("item_category", style).SetUnlessEmpty("item_name", scene);
    LogWithExtra("noti_perm_result", std::move(data), extra);
}

void LogNotiPermRationaleImp(Text pageName, Text scene, const ValueMap& extra)
{
    LogWithExtra("noti_perm_rationale_imp", ValueMap{{"item_category", pageName}}.SetUnlessEmpty("item_name", scene),
                 extra);
}

void LogNotiPermRationaleResult(Text result, Text pageName, Text scene, const ValueMap& extra)
{
    LogWithExtra("noti_perm_rationale_result",
                 ValueMap{{"result", result}, {"item_category", pageName}}.SetUnlessEmpty("item_name", scene), extra);
}

void LogDevAudit(ValueMap data)
{
    // Goes past `LogEvent`, so the table of priorities is not consulted here.
    Analytics::LogDevAudit(std::move(data));
}

void CrashLog(Text message)
{
    CrashlyticsAgent::Log(message);
}

void CrashLogException(Text message)
{
    CrashlyticsAgent::LogException(message);
}

void CrashException(const std::exception& exception)
{
    // Hands over the exception itself, where `CrashLogException` has only a text.
    CrashlyticsAgent::LogException(exception);
}

void CrashSetCustomKeys(Text key, Text value)
{
    CrashlyticsAgent::SetCustomKey(key, value);
}

} // namespace mahjong::NuboSDK
