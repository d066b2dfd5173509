/*
 * Builds the pipeline's events from plain arguments. The functions gather their values into a
 * ValueMap or an event object and pass it through Track to TrackEvent, which does the delivery.
 * Optional values are left out of the map rather than sent as blanks. SetCurrentScreen also speaks
 * to the own agent directly, and an implausible revenue is turned into a "dev_audit" event.
 */
#include "engine/Engine.h"
#include "platform/Device.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/AnalyticsLog.h"
#include "services/analytics/NuboAnalytics.h"
#include "services/analytics/NuboSDKAnalytics.h"
#include "services/identity/KVTConfig.h"
#include "services/util/NuboLog.h"

namespace mahjong::Analytics {
namespace {

constexpr std::string_view AdCurrency = "USD";

/// Dollars. A sum that is sent at one cent can't honestly have come this far.
constexpr double MostPlausibleRevenue = 5.0;

template <class Event, class... Args>
void Track(Args&&... args)
{
    TrackEvent(std::make_shared<Event>(std::forward<Args>(args)...));
}

// Takes the map by value, so the caller's extra values are merged into a private copy just before
// the event is made.
void TrackWithExtra(std::string eventName, ValueMap data, const ValueMap& extra)
{
    Track<TrackingEvent>(std::move(eventName), std::move(data.Merge(extra)));
}

// Level start and end send their flags as these texts, while LevelFirstEnd sends "success" as 1 or
// 0. Whoever compares the events must allow for both forms.
std::string_view LowerCaseFlag(bool flag)
{
    return flag ? "true" : "false";
}

// The threshold is text because it becomes part of the event name: "001" gives
// "tch_ad_rev_roas_001". The revenue event goes out in any mode. The purchase event follows only
// when the current mode is the one for this threshold, so the same revenue isn't reported as a
// purchase at both.
void TrackAdRevenue(std::string_view threshold, TchFbModeEnum socialMode, double value, std::string_view mediationName)
{
    Track<TchRevenueEvent>(fmt::format("tch_ad_rev_roas_{}", threshold), mediationName, value, AdCurrency);
    if (TchFbMode() == socialMode) {
        LogInfo("{} --- Report Tch AdRev {}: {}", LogTag, threshold, value);
        Track<FBPurchaseEvent>(value, AdCurrency, "ads", mediationName);
    }
}

} // namespace

void SetCurrentScreen(std::string_view screenName, std::string_view className)
{
    if (!IsInitialized())
        return;
    Nubo::Log::I(LogTag, "SetCurrentScreen -> screenName:{0}, className:{1}", screenName, className);
    // The agent is told directly only if it is ready by now. The event below is tracked either
    // way.
    if (IsNuboAnalyticsReady())
        NuboAnalytics::Instance().SetScreen(screenName);
    Track<ScreenViewEvent>(screenName, className);
}

void LogLevelStart(int level, std::string_view levelName, std::string_view levelType, std::string_view itemId,
                   std::string_view startType, bool isReplay, const ValueMap& extra)
{
    ValueMap data{{"level", level},
                  {"level_name", levelName},
                  {"item_category", levelType},
                  {"start_type", startType},
                  {"replay", LowerCaseFlag(isReplay)}};
    data.SetUnlessEmpty("item_id", itemId);
    TrackWithExtra("level_start", std::move(data), extra);
}

void LogLevelEnd(int level, std::string_view result, std::string_view levelName, std::string_view levelType,
                 std::string_view itemId, int duration, std::optional<int> step, std::optional<int> score,
                 const ValueMap& extra)
{
    // "success" is worked out from the result here, so callers pass only the result.
    ValueMap data{{"level", level},
                  {"level_name", levelName},
                  {"item_category", levelType},
                  {"success", LowerCaseFlag(result == ELevelResult::Success)},
                  {"result", result},
                  {"duration", duration}};
    data.SetUnlessEmpty("item_id", itemId);
    // Tests for presence, not for value: a step of 0 is sent as 0, and only a missing one leaves
    // the key out. The score works the same way.
    if (step)
        data.Set("step", *step);
    if (score)
        data.Set("score", *score);
    TrackWithExtra("level_end", std::move(data), extra);
}

void LevelFirstEnd(std::string_view levelType, std::string_view levelName, int level, std::string_view result,
                   int duration, const ValueMap& extra)
{
    ValueMap data{{"item_category", levelType},
                  {"level_name", levelName},
                  {"level", level},
                  {"success", int(result == ELevelResult::Success)},
                  {"result", result}};
    // A duration of zero or less is left out here, whereas LogLevelEnd sends whatever it is given.
    if (duration >= 1)
        data.Set("duration", duration);
    TrackWithExtra("level_first_end", std::move(data), extra);
}

void TrackLevelEndSuccessEvent(LevelEndSuccessEvent event)
{
    Track<LevelEndSuccessEvent>(std::move(event));
}

void LevelUp(int level, std::string_view character, const ValueMap& extra)
{
    TrackWithExtra("level_up", {{"level", level}, {"character", character}}, extra);
}

void UnlockAchievement(std::string_view achievementID, const ValueMap& extra)
{
    TrackWithExtra("unlock_achievement", {{"achievement_id", achievementID}}, extra);
}

std::string_view CategoryText(CurrencyCategory category)
{
    // Indexed by the enum's value, so the order must match CurrencyCategory: Props is 2 and gives
    // "props". A value outside the enum gives "others". That includes a negative one, since it
    // becomes a huge number when cast to size_t.
    constexpr std::string_view Texts[] = {"reward", "igc", "props", "bonus", "behavior"};
    return std::size_t(category) < std::size(Texts) ? Texts[int(category)] : "others";
}

void EarnVirtualCurrency(const CurrencyChange& change, const ValueMap& extra)
{
    Track<EarnVirtualCurrencyEvent>(change, extra);
}

void SpendVirtualCurrency(const CurrencyChange& change, const ValueMap& extra)
{
    Track<SpendVirtualCurrencyEvent>(change, extra);
}

void Tch001ADRev(double value, std::string_view mediationName)
{
    // Exactly 5.0 still counts as revenue. A value of 6.0 is sent as an audit event instead, and
    // neither the revenue event nor the purchase event goes out.
    if (value > MostPlausibleRevenue) {
        LogDevAudit({{"item_category", "tch_ad_rev_value_abnormal"},
                     {"ad_platform", mediationName},
                     {"currency", AdCurrency},
                     {"value", value}});
        return;
    }
    TrackAdRevenue("001", TchFbModeEnum::Mode001, value, mediationName);
}

void Tch02ADRev(double value, std::string_view mediationName)
{
    TrackAdRevenue("02", TchFbModeEnum::Mode02, value, mediationName);
}

void LogDevAudit(ValueMap data)
{
    // Has to come before the country and network are added, because after that the map is never
    // empty.
    if (data.empty())
        return;
    // Indexed by the value of Reachability(), so the order must follow that enum, and a value
    // added there needs a text here.
    constexpr std::string_view Networks[] = {"NotReachable", "ReachableViaCarrierDataNetwork",
                                             "ReachableViaLocalAreaNetwork"};
    data.Set("country", KVTConfig::KVT_COUNTRY_CODE()).Set("network", Networks[int(ThisDevice().Reachability())]);
    // Names its sinks through an explicit setting, unlike the events made by TrackWithExtra.
    Track<TrackingEvent>("dev_audit", std::move(data), EventSetting::FirebaseAndNubo());
}

} // namespace mahjong::Analytics
