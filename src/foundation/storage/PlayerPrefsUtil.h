/// Typed access to the key-value store, and the one place that says how each kind of value is written. The forms are
/// the same in every locale. A value that is absent or doesn't parse reads as the default; one that doesn't parse
/// stays as it is and is named in the log once a run (but for a date-time, which may have been written in another
/// form). Every number is read from a text by the store's own rule (`ParseExactNumber`): " 2", "+2", "inf" and, for a
/// whole number, "2.0" are not numbers.
#pragma once

#include "core/DateTime.h"
#include "core/Strings.h"
#include "foundation/storage/Decimal.h"
#include "foundation/storage/EnumNames.h"
#include "foundation/storage/GameDefine.h"
#include "foundation/storage/JsonUtil.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace mahjong::PlayerPrefsUtil {

bool Exists(std::string_view key);
void DeleteKey(std::string_view key);
void Clear(); ///< Every key, the service layer's too.

std::string GetString(std::string_view key, std::string_view fallback = {});
void SetString(std::string_view key, std::string_view value);

int GetInt(std::string_view key, int fallback = 0);
void SetInt(std::string_view key, int value);

float GetFloat(std::string_view key, float fallback = 0);
void SetFloat(std::string_view key, float value);

/// Stored as "1" or "0". Reading a key that holds nothing stores the default; one that holds what isn't "1" or "0"
/// keeps it.
bool GetBool(std::string_view key, bool fallback = false);
void SetBool(std::string_view key, bool value);

/// Stored as text; a key that holds a float is read too.
double GetDouble(std::string_view key, double fallback = 0);
void SetDouble(std::string_view key, double value);

Decimal GetDecimal(std::string_view key, const Decimal& fallback = {});
void SetDecimal(std::string_view key, const Decimal& value);

/// Stored to the whole second and without a zone. The forms without a date-time use the game clock's now.
DateTime GetDateTime(std::string_view key, DateTime fallback);
DateTime GetDateTime(std::string_view key);
void SetDateTime(std::string_view key, DateTime value);
void SetDateTime(std::string_view key);

/// Joined by "|".
std::vector<int> GetIntList(std::string_view key);
void SetIntList(std::string_view key, const std::vector<int>& values);

/// Joined by line feeds, so an item can't be empty or hold one.
std::vector<std::string> GetStringList(std::string_view key);
void SetStringList(std::string_view key, const std::vector<std::string>& values);

/// Stored by the member's name in `EnumNames`, or as its number when it has none. A number reads back only when it is
/// a member's, so what is read is always one; it is read from the text as `GetInt` reads one.
namespace detail {

void ReportUnread(std::string_view key, std::string_view kind);

} // namespace detail

template <class Enum>
Enum GetEnum(std::string_view key, Enum fallback)
{
    const std::string text = GetString(key);
    const auto number = ParseExactNumber<std::underlying_type_t<Enum>>(text);
    for (const auto& [member, name] : EnumNames<Enum>::Members) {
        if (name == text || (number && Enum(*number) == member))
            return member;
    }
    if (Exists(key))
        detail::ReportUnread(key, "the name of a member");
    return fallback;
}

template <class Enum>
void SetEnum(std::string_view key, Enum value)
{
    for (const auto& [member, name] : EnumNames<Enum>::Members) {
        if (member == value)
            return SetString(key, name);
    }
    SetString(key, std::to_string(std::underlying_type_t<Enum>(value)));
}

namespace detail {

void LogIgnoredRecord(std::string_view key);
void SetRecordText(std::string_view key, std::string_view json);

} // namespace detail

/// A record that can't be written is logged, and the stored one stays.
template <class T>
void Set(std::string_view key, const T& record)
{
    detail::SetRecordText(key, JsonUtil::SerializeObjToJson(record));
}

/// A record stored as JSON: `fallback` when the key is absent, none when its text is not a `T`. A member that doesn't
/// read keeps its default, and a list leaves out an item that doesn't read.
template <class T>
std::optional<T> Get(std::string_view key, std::optional<T> fallback = std::nullopt)
{
    return Exists(key) ? JsonUtil::DeserializeJsonToObj<T>(GetString(key), key) : fallback;
}

namespace detail {

template <class T, class Check, class Given>
std::optional<T> GetValid(std::string_view key, Check isValid, T fresh, const Given& given, const JsonRange* range)
{
    const std::string text = GetString(key);
    if (text.empty())
        return std::nullopt;
    std::optional<JsonUtil::StoredRecord<T>> stored =
        JsonUtil::ReadStoredRecord<T>(text, key, std::move(fresh), given, range);
    bool isKept = false;
    if (stored) {
        if constexpr (std::is_invocable_v<Check, T&, const UnreadPartsOf<T>&>)
            isKept = std::invoke(isValid, stored->record, std::as_const(stored->unread));
        else
            isKept = std::invoke(isValid, stored->record);
    }
    if (!isKept) {
        LogIgnoredRecord(key);
        return std::nullopt;
    }
    if (stored->IsToBeWrittenBack())
        Set(key, stored->record);
    return std::move(stored->record);
}

} // namespace detail

/// The record, if there is one and `isValid` (a function, or a method of `T`) accepts it. One that is unreadable or
/// holds what can't be is logged and treated as absent. A member that doesn't read, or holds a value outside its
/// range, takes its value in `fresh`, the record of a new player, and a list leaves out an item that doesn't read;
/// `isValid` then judges what is left, and may mend it first, given the parts that didn't read when it takes them.
/// `given`, if any, is handed to the bounds that need what the record doesn't hold (`JsonReading::Give`).
///
/// A record that is kept is written back, as `isValid` left it, when some part of it didn't read or is missing, or
/// when it differs from what was stored (as JSON: blanks, the order of the members and members that the record doesn't
/// know don't count), so that the owner need not decide it, and the next read finds it sound. A sound record is never
/// written: reading it costs the store nothing, however often.
template <class T, class Check, class Given = std::nullptr_t>
std::optional<T> GetValid(std::string_view key, Check isValid, T fresh = T(), const Given& given = nullptr)
{
    return detail::GetValid(key, std::move(isValid), std::move(fresh), given, nullptr);
}

/// As `GetValid`, for a list stored on its own, whose items are what `range` says: an item outside it, or one that
/// repeats one before it where the items are distinct, is left out, and the list written back without it.
template <class T, class Check>
std::optional<T> GetValidList(std::string_view key, const JsonRange& range, Check isValid)
{
    return detail::GetValid(key, std::move(isValid), T(), nullptr, &range);
}

} // namespace mahjong::PlayerPrefsUtil
