/*
 * Builds the attribution settings, with a map from event names to the rules that convert their
 * parameters. `CreateFromNames` turns plain names into definitions and leaves the rest to
 * `Create`.
 */
#include "services/attribution/AppsFlyerConfig.h"

#include <stdexcept>

namespace mahjong {
namespace {

ValueMap ValueToAfRevenue(const ValueMap& parameters)
{
    ValueMap converted = parameters;
    // The first key found wins and the other stays as it was: "value" 2 with "revenue" 3 gives
    // "af_revenue" 2 and "revenue" 3. The pointer looks into `parameters`, so erasing from the
    // copy doesn't disturb it.
    for (const std::string_view key : {"value", "revenue"}) {
        if (const PlainValue* revenue = parameters.Find(key)) {
            converted.Erase(key);
            converted.Set("af_revenue", *revenue);
            break;
        }
    }
    return converted;
}

} // namespace

AppsflyerEventRule AppsflyerEventRule::Revenue()
{
    return {ValueToAfRevenue};
}

AppsflyerEventDefinition AppsflyerEventDefinition::Define(std::string eventName, AppsflyerEventRule rule)
{
    return {std::move(eventName), std::move(rule)};
}

AppsFlyerConfig AppsFlyerConfig::Create(std::string devKey, std::string appId,
                                        const std::vector<AppsflyerEventDefinition>& events,
                                        std::optional<bool> forceDataUsage, bool debugMode)
{
    // A missing choice on data usage counts as true.
    AppsFlyerConfig config{std::move(devKey), std::move(appId), {}, debugMode, forceDataUsage.value_or(true)};
    for (const AppsflyerEventDefinition& event : events) {
        // `emplace` doesn't replace an entry, so a repeated name is caught here and not silently
        // given the later rule.
        if (!config.ExplicitEvents.emplace(event.EventName, event.Rule).second)
            throw std::invalid_argument("the attribution event " + event.EventName + " is defined twice");
    }
    return config;
}

AppsFlyerConfig AppsFlyerConfig::CreateFromNames(std::string devKey, std::string appId,
                                                 const std::set<std::string>& eventNames,
                                                 std::optional<bool> forceDataUsage, bool debugMode)
{
    std::vector<AppsflyerEventDefinition> events;
    for (const std::string& name : eventNames)
        events.push_back({name});
    return Create(std::move(devKey), std::move(appId), events, forceDataUsage, debugMode);
}

} // namespace mahjong
