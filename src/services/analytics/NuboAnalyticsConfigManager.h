/// Chooses the own agent's upload configuration from the experiment under the remote key "nubo_analytics_exp".
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace mahjong {

struct NuboAnalyticsExperimentConfig {
    std::string groupId;
    std::string baseUrl;
    std::vector<std::string> uploadIpAddress;
    bool enableErrorLog = false;
};

struct NuboAnalyticsExperimentData {
    bool enable = false;
    std::vector<NuboAnalyticsExperimentConfig> experiments;
};

namespace NuboAnalyticsConfigManager {

/// Stores the chosen group. None when there is no remote experiment and the stored group is not a built-in one.
std::optional<NuboAnalyticsExperimentConfig> GetInitParams();

} // namespace NuboAnalyticsConfigManager
} // namespace mahjong
