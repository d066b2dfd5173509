/*
 * Builds events with fixed names, parameters, sinks and priorities, and hands them all to the
 * `TrackingEvent` constructor. The earn and spend events share `CurrencyData`, so their parameters
 * have the same keys. Events that also implement a social network interface keep a typed copy of
 * the amount, so a reader needn't search the parameters.
 */
#include "services/analytics/StandardEvents.h"

#include "core/Format.h"

namespace mahjong {
namespace {

constexpr EventSetting ServiceOnly{.EnableFirebaseAnalytics = true, .EnableNuboAnalytics = false};
constexpr EventSetting SocialOnly{.EnableFacebookAnalytics = true, .EnableNuboAnalytics = false};
// Nubo analytics is on by default and isn't turned off here, so currency events go to three
// built-in sinks.
constexpr EventSetting CurrencySinks{.EnableFirebaseAnalytics = true, .EnableFacebookAnalytics = true};

ValueMap CurrencyData(const CurrencyChange& change, const ValueMap& extra)
{
    ValueMap data{{"virtual_currency_name", change.currencyName},
                  {"value", change.value},
                  {"balance", change.balance},
                  {"level_name", change.levelName},
                  {"item_name", change.itemName},
                  {"item_category", change.category}};
    // An empty scene leaves its key out, while the keys above are present even when their text is
    // empty.
    data.SetUnlessEmpty("scene", change.scene).Merge(extra);
    return data;
}

} // namespace

ScreenViewEvent::ScreenViewEvent(std::string_view screenName, std::string_view className)
    : TrackingEvent("screen_view", ValueMap{{"screen_name", screenName}}.SetUnlessEmpty("screen_class", className),
                    ServiceOnly)
{
}

// The level is in both the name and the data: level 12 gives "level_end_success_12" with "level"
// set to 12. `extra` is taken by value, so the caller's map isn't changed.
LevelEndSuccessEvent::LevelEndSuccessEvent(int level, ValueMap extra)
    : TrackingEvent(Format("level_end_success_{0}", level), std::move(extra.Set("level", level)),
                    EventSetting::GetFullSetting(), EventPriority::Emergence)
{
}

EarnVirtualCurrencyEvent::EarnVirtualCurrencyEvent(const CurrencyChange& change, const ValueMap& extra)
    : TrackingEvent("earn_virtual_currency", CurrencyData(change, extra), CurrencySinks)
{
}

SpendVirtualCurrencyEvent::SpendVirtualCurrencyEvent(const CurrencyChange& change, const ValueMap& extra)
    : TrackingEvent("spend_virtual_currency", CurrencyData(change, extra), CurrencySinks), m_Value(change.value)
{
}

TchRevenueEvent::TchRevenueEvent(std::string eventName, std::string_view platform, double value,
                                 std::string_view currency)
    : TrackingEvent(std::move(eventName), {{"ad_platform", platform}, {"value", value}, {"currency", currency}},
                    EventSetting::FirebaseAndNubo(), EventPriority::Emergence)
{
}

// The currency is copied into a string of the event's own, because the event can outlive the text
// behind the view.
FBPurchaseEvent::FBPurchaseEvent(double revenue, std::string_view currency, std::string_view contentId,
                                 std::string_view platform)
    : TrackingEvent("Purchase",
                    {{"ad_platform", platform}, {"value", revenue}, {"currency", currency}, {"content_id", contentId}},
                    SocialOnly),
      m_Revenue(revenue), m_Currency(currency)
{
}

} // namespace mahjong
