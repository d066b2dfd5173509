/// One value of the remote configuration, with where it came from.
#pragma once

#include "core/DateTime.h"
#include "core/Strings.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mahjong {

enum class ValueSource { None, Default, Local, Remote };

std::string_view ToString(ValueSource source);

struct NuboConfigValue {
    static inline const DateTime EPOCH = DateTime::FromUnixSeconds(0);

    ValueSource Source = ValueSource::None;
    DateTime LastUpdated = EPOCH; ///< UTC.
    std::string Value;

    /// The readings give `fallback` when there is no value, or its text is not one of that type.
    std::string AsString(std::string_view fallback = {}) const;
    int AsInt(int fallback = 0) const { return GetValue(fallback); }
    std::int64_t AsLong(std::int64_t fallback = 0) const { return GetValue(fallback); }
    float AsFloat(float fallback = 0) const { return GetValue(fallback); }
    double AsDouble(double fallback = 0) const { return GetValue(fallback); }
    bool AsBool(bool fallback = false) const;

    template <class T>
    T GetValue(T fallback) const
    {
        if constexpr (std::is_same_v<T, bool>)
            return AsBool(fallback);
        else if constexpr (std::is_arithmetic_v<T>)
            return ParseNumber<T>(Value).value_or(fallback);
        else
            return AsString(fallback);
    }

    std::string ToString() const;
};

/// Values by key, each key once, in the order they became known.
using NuboConfigValues = std::vector<std::pair<std::string, NuboConfigValue>>;

} // namespace mahjong
