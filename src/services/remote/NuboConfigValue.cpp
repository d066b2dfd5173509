/*
 * Reads a configuration value's stored text as a string or a boolean, and describes it for logs.
 */
#include "services/remote/NuboConfigValue.h"

#include "core/Format.h"

#include <algorithm>

namespace mahjong {
namespace {

constexpr std::string_view BOOL_TRUE_PATTERNS[] = {"1", "true", "on", "yes"};
constexpr std::string_view BOOL_FALSE_PATTERNS[] = {"0", "false", "off", "no"};

} // namespace

std::string_view ToString(ValueSource source)
{
    // The names follow the enum's order, since the source's number is the index.
    constexpr std::string_view Names[] = {"None", "Default", "Local", "Remote"};
    return Names[int(source)];
}

std::string NuboConfigValue::AsString(std::string_view fallback) const
{
    // The source decides, not the text: a value that was set to empty text comes back empty
    // instead of as the fallback.
    return Source == ValueSource::None ? std::string(fallback) : Value;
}

bool NuboConfigValue::AsBool(bool fallback) const
{
    // Case is ignored, so "Yes" reads as "yes". Text in neither list, such as "2", gives the
    // fallback.
    const std::string text = ToLower(Value);
    if (std::ranges::count(BOOL_TRUE_PATTERNS, text) > 0)
        return true;
    return std::ranges::count(BOOL_FALSE_PATTERNS, text) > 0 ? false : fallback;
}

std::string NuboConfigValue::ToString() const
{
    return Format("[Value: {0}, Source: {1}, LastUpdate: {2}]", Value, mahjong::ToString(Source),
                  LastUpdated.ToString());
}

} // namespace mahjong
