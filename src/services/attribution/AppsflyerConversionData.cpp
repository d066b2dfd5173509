/*
 * Parses the raw attribution JSON once, on construction, and answers lookups from the resulting
 * map, so a text that can't be parsed leaves only the defaults.
 */
#include "services/attribution/AppsflyerConversionData.h"

#include "core/Json.h"
#include "services/util/Logging.h"

namespace mahjong {

AppsflyerConversionData::AppsflyerConversionData(std::string rawConversionData) : m_Raw(std::move(rawConversionData))
{
    // Empty text is simply an invalid record, so it skips the parse and its warning.
    if (IsValid()) {
        TryOrLog(LogType::Warning,
                 "Failed to parse conversion data: ", [this] { m_Values = ValueMap::FromJson(ParseJson(m_Raw)); });
    }
}

bool AppsflyerConversionData::IsOrganicInstall() const
{
    const PlainValue* status = m_Values.Find("af_status");
    // A missing status counts as organic; otherwise the match is exact, capital letter included.
    return !status || status->ToString() == "Organic";
}

std::string AppsflyerConversionData::GetAd() const
{
    const PlainValue ad = GetValue("af_ad");
    // An absent value passes too, and gives empty text without the warning below.
    if (ad.IsAbsent() || ad.As<std::string>())
        return ad.ToString();
    Log::Warning("[AppsFlyer] : Failed to get ad from conversion data: it is not a text");
    return {};
}

PlainValue AppsflyerConversionData::GetValue(std::string_view key) const
{
    const PlainValue* value = m_Values.Find(key);
    return value ? *value : PlainValue();
}

void AppsflyerConversionData::Dump() const
{
    LogInfo("[APPSFLYER] Raw conversion data: {}", m_Raw);
    for (const auto& [key, value] : m_Values)
        LogInfo("  - {}: {}", key, value.ToString());
}

} // namespace mahjong
