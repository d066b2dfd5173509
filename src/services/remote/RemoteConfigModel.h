/// The remote configuration's values: what was fetched, kept across runs, over the game's defaults.
#pragma once

#include "providers/ValueMap.h"
#include "services/remote/TypedConfigGetters.h"

#include <optional>
#include <string_view>

namespace mahjong {

class RemoteConfigModel final : public TypedConfigGetters {
public:
    /// Loads what earlier runs have fetched.
    explicit RemoteConfigModel(ValueMap defaults);

    std::optional<NuboConfigValue> TryGetValue(std::string_view key) const;
    NuboConfigValue GetData(std::string_view key) const override
    {
        return TryGetValue(key).value_or(NuboConfigValue());
    }
    const NuboConfigValues& GetAllCachedValues() const { return m_CachedValues; }

    void UpdateDefaultValues(const ValueMap& defaults) { m_Defaults.Merge(defaults); }

    /// Keys that are not among `values` keep what they have. Saves.
    void UpdateConfigValues(const TextMap& values);
    void UpdateConfigValue(std::string_view key, std::string_view value, std::optional<DateTime> updateTime = {},
                           bool saveImmediately = false);

private:
    ValueMap m_Defaults;
    NuboConfigValues m_CachedValues;
};

} // namespace mahjong
