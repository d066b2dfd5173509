/*
 * Picks the configuration with which `NuboAnalytics::Init` starts the agent. `Choose` prefers the
 * remote experiment, then the group stored by an earlier run, then a built-in one. `GetInitParams`
 * stores the result, so the next run without a remote experiment can find the same group.
 */
#include "services/analytics/NuboAnalyticsConfigManager.h"

#include "core/Json.h"
#include "core/Log.h"
#include "engine/Engine.h"
#include "platform/KeyValueStore.h"
#include "platform/Settings.h"
#include "services/analytics/Analytics.h"
#include "services/remote/NuboSDKRemote.h"
#include "services/util/JsonParser.h"

#include <algorithm>

namespace mahjong {

MAHJONG_JSON_RECORD(NuboAnalyticsExperimentConfig, groupId, baseUrl, uploadIpAddress, enableErrorLog)
MAHJONG_JSON_RECORD(NuboAnalyticsExperimentData, enable, experiments)

namespace {

using Experiment = NuboAnalyticsExperimentConfig;

constexpr std::string_view RemoteKey = "nubo_analytics_exp";
constexpr std::string_view StoredGroupKey = "LocalExperimentGroupId";

// `Choose` takes the front of this list and picks from it, so it must not become empty.
std::vector<Experiment> BuiltInExperiments()
{
    return {{"B", AppSettings().GetString("analytics.upload_url"),
             AppSettings().GetStrings("analytics.upload_addresses"), false}};
}

std::optional<Experiment> Choose()
{
    const std::vector<Experiment> builtIn = BuiltInExperiments();
    const std::string text = Analytics::IsFirebaseReady() ? NuboSDK::GetRemoteString(RemoteKey) : "";
    if (const auto remote = JsonParser::ToObject<NuboAnalyticsExperimentData>(text)) {
        if (!remote->enable)
            Log::Warning("[SDK][ANU][EXP] --- #2.2 Analytics EXP Disabled -> using DefaultData");
        // Only the first remote experiment counts. One that is disabled or has no entries falls
        // back to built-in group "B", whatever group was stored.
        return remote->enable && !remote->experiments.empty() ? remote->experiments.front() : builtIn.front();
    }

    const std::string storedGroup = Prefs().GetString(StoredGroupKey);
    if (storedGroup.empty())
        return Rng().Pick(builtIn);
    const auto stored = std::ranges::find(builtIn, storedGroup, &Experiment::groupId);
    // A stored "C" from an earlier remote experiment is not built in, so it gives none.
    return stored == builtIn.end() ? std::nullopt : std::optional(*stored);
}

} // namespace

std::optional<NuboAnalyticsExperimentConfig> NuboAnalyticsConfigManager::GetInitParams()
{
    const std::optional<Experiment> chosen = Choose();
    // When nothing was chosen, the stored group stays as it was.
    if (chosen) {
        Prefs().SetString(StoredGroupKey, chosen->groupId);
        Prefs().Save();
    }
    return chosen;
}

} // namespace mahjong
