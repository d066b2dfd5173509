/// What the attribution service is started with, and which events it is sent.
#pragma once

#include "providers/ValueMap.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace mahjong {

/// How an event's parameters change on their way.
struct AppsflyerEventRule {
    using EventParamsConvertor = std::function<ValueMap(const ValueMap&)>;

    EventParamsConvertor Convertor; ///< Empty leaves them as they are.

    static AppsflyerEventRule Default() { return {}; }

    /// Moves "value", or else "revenue", to "af_revenue".
    static AppsflyerEventRule Revenue();
};

struct AppsflyerEventDefinition {
    std::string EventName;
    AppsflyerEventRule Rule;

    static AppsflyerEventDefinition Define(std::string eventName, AppsflyerEventRule rule = {});
};

struct AppsFlyerConfig {
    std::string DevKey; ///< A secret.
    std::string AppId;
    std::map<std::string, AppsflyerEventRule> ExplicitEvents; ///< The only events sent, ad revenue aside.
    bool DebugMode = false;
    bool AppsflyerForceDataUsage = true; ///< Passed as an EEA user's consent to data usage.

    /// Throws `std::invalid_argument` when two definitions share a name.
    static AppsFlyerConfig Create(std::string devKey, std::string appId,
                                  const std::vector<AppsflyerEventDefinition>& events,
                                  std::optional<bool> forceDataUsage = {}, bool debugMode = false);

    /// Gives each event the default rule.
    static AppsFlyerConfig CreateFromNames(std::string devKey, std::string appId,
                                           const std::set<std::string>& eventNames,
                                           std::optional<bool> forceDataUsage = {}, bool debugMode = false);
};

} // namespace mahjong
