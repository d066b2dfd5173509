/*
 * Looks through the active remote values for JSON objects that name a test group. Init runs Setup
 * and logs what it throws, so a failure here doesn't reach the caller. Setup first collects the
 * groups in m_Params and then hands each one to analytics once that is ready.
 */
#include "services/remote/ABTestManager.h"

#include "core/Json.h"
#include "core/Strings.h"
#include "providers/Providers.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/NuboAnalytics.h"
#include "services/util/Logging.h"

namespace mahjong {

std::optional<ABParamData> ABParamData::Parse(std::string_view text)
{
    constexpr std::string_view DroppedPrefix = "nubo_";
    for (const auto& [key, group] : ValueMap::FromJson(TryParseJson(text).value_or(Json()))) {
        if (key.starts_with("nubo_ab")) {
            // Cuts by characters, not bytes, so a multi-byte one isn't split: "nubo_ab_color"
            // becomes "ab_color", and at most 23 characters are kept.
            const std::string id = EncodeUtf8(DecodeUtf8(key).substr(DroppedPrefix.size(), PARAM_NAME_LENGTH));
            return ABParamData{id, group.ToString(), std::string(text)};
        }
    }
    return std::nullopt;
}

void ABTestManager::Init()
{
    try {
        Instance().Setup();
    } catch (const std::exception& error) {
        Analytics::LogCrashlytics(error);
        Log::Error(error.what());
    }
}

void ABTestManager::Setup()
{
    Log::Info("[AB] --- <color=#88ff00>ABTest Init</color>");
    // Without this a second Init would list each group twice.
    m_Params.clear();
    const TextMap values = Providers::Instance().remoteConfig->Values();
    LogInfo("[AB] --- remoteConfig Counts: {}", values.size());
    for (const auto& [key, text] : values) {
        // The text search spares other values the JSON parsing. Parse may still find nothing, as
        // when the marker stands in a value and not in a key.
        if (auto param = text.find("nubo_ab_") == text.npos ? std::nullopt : ABParamData::Parse(text))
            m_Params.push_back(std::move(*param));
    }
    for (const ABParamData& param : m_Params) {
        // Captures a copy, since the callback may run after m_Params has been rebuilt.
        NuboAnalytics::Instance().WhenReady([param] {
            NuboAnalytics::Instance().SetUserProperty(param.id, param.group);
            LogInfo("[AB] --- Add AB Param {}: {}", param.id, param.group);
        });
    }
}

} // namespace mahjong
