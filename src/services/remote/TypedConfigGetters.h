/// The typed getters that every source of configuration values has. Each gives `fallback` for a key that the source
/// does not hold, and for a text that is not of that type.
#pragma once

#include "services/remote/NuboConfigValue.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace mahjong {

class TypedConfigGetters {
public:
    /// Its source is `None` when there is no such key.
    virtual NuboConfigValue GetData(std::string_view key) const = 0;

    std::string GetStringValue(std::string_view key, std::string_view fallback = {}) const
    {
        return GetData(key).AsString(fallback);
    }
    int GetIntValue(std::string_view key, int fallback) const { return GetData(key).AsInt(fallback); }
    std::int64_t GetLongValue(std::string_view key, std::int64_t fallback) const
    {
        return GetData(key).AsLong(fallback);
    }
    double GetDoubleValue(std::string_view key, double fallback) const { return GetData(key).AsDouble(fallback); }
    float GetFloatValue(std::string_view key, float fallback) const { return GetData(key).AsFloat(fallback); }
    bool GetBoolValue(std::string_view key, bool fallback) const { return GetData(key).AsBool(fallback); }

protected:
    ~TypedConfigGetters() = default;
};

} // namespace mahjong
