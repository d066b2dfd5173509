/// What the attribution service has found out about this install.
#pragma once

#include "core/DateTime.h"
#include "providers/ValueMap.h"

#include <optional>
#include <string>
#include <string_view>

namespace mahjong {

class AppsflyerConversionData {
public:
    /// A text that is not a JSON object is kept, but has no values.
    explicit AppsflyerConversionData(std::string rawConversionData = {});

    const std::string& RawConversionData() const { return m_Raw; }
    bool IsValid() const { return !m_Raw.empty(); }

    /// Also when the data doesn't say.
    bool IsOrganicInstall() const;

    /// Empty when the data doesn't say.
    std::string GetMediaSource() const { return GetValue("media_source").ToString(); }
    std::string GetCampaign() const { return GetValue("campaign").ToString(); }
    std::string GetAd() const;

    std::optional<DateTime> GetInstallTime() const { return DateTime::Parse(GetValue("install_time").ToString()); }
    PlainValue GetValue(std::string_view key) const;

    /// Writes it all to the log.
    void Dump() const;

    bool operator==(const AppsflyerConversionData& other) const { return m_Raw == other.m_Raw; }

private:
    std::string m_Raw;
    ValueMap m_Values;
};

} // namespace mahjong
