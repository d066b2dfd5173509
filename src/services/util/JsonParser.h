/// How the service layer reads and writes its JSON records.
#pragma once

#include "core/Json.h"
#include "core/Strings.h"
#include "services/util/NuboLog.h"

#include <optional>
#include <string>
#include <string_view>

namespace mahjong::JsonParser {

/// Looks only at the brackets around the text.
inline bool IsValidJson(std::string_view text)
{
    text = Trim(text);
    return (text.starts_with('{') && text.ends_with('}')) || (text.starts_with('[') && text.ends_with(']'));
}

/// None for a text that is not a `T`; that is logged when it did look like JSON.
template <class T>
std::optional<T> ToObject(std::string_view text)
{
    if (!IsValidJson(text))
        return std::nullopt;
    try {
        T value{};
        ReadJson(ParseJson(text), value);
        return value;
    } catch (const std::exception& error) {
        Nubo::Log::Exception(error);
        return std::nullopt;
    }
}

/// The empty text, and a line in the log, when the value can't be written.
template <class T>
std::string ToJson(const T& value, bool prettyFormat = false)
{
    try {
        return ToJsonText(Json(value), prettyFormat ? 2 : -1);
    } catch (const std::exception& error) {
        Nubo::Log::Exception(error);
        return {};
    }
}

} // namespace mahjong::JsonParser
