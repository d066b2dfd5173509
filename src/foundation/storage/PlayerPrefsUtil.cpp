/*
 * Maps each typed getter and setter onto the key-value store. Whole numbers and floats use the
 * store's own forms, while the other types become text and pass through `GetString` and
 * `SetString`. A getter and its setter must therefore agree on one text form, and changing either
 * alone makes saved values unreadable. The `detail` functions serve the templates in the header,
 * which reach the store and the log through them.
 */
#include "foundation/storage/PlayerPrefsUtil.h"

#include "core/Format.h"
#include "engine/Engine.h"
#include "foundation/timing/TimeCenter.h"
#include "platform/KeyValueStore.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace mahjong::PlayerPrefsUtil {

namespace {

constexpr char s_listSeparator = '\n';

} // namespace

bool Exists(std::string_view key)
{
    return Prefs().Has(key);
}

void DeleteKey(std::string_view key)
{
    Prefs().Delete(key);
}

void Clear()
{
    Prefs().DeleteAll();
}

std::string GetString(std::string_view key, std::string_view fallback)
{
    return Prefs().GetString(key, fallback);
}

void SetString(std::string_view key, std::string_view value)
{
    Prefs().SetString(key, value);
}

int GetInt(std::string_view key, int fallback)
{
    return Prefs().GetInt(key, fallback);
}

void SetInt(std::string_view key, int value)
{
    Prefs().SetInt(key, value);
}

float GetFloat(std::string_view key, float fallback)
{
    return Prefs().GetFloat(key, fallback);
}

void SetFloat(std::string_view key, float value)
{
    Prefs().SetFloat(key, value);
}

bool GetBool(std::string_view key, bool fallback)
{
    if (!Prefs().Holds(key))
        SetBool(key, fallback);
    // A value that isn't read as a text (bytes, an infinite REAL) counts as absent, but stays.
    return GetString(key, fallback ? "1" : "0") == "1";
}

void SetBool(std::string_view key, bool value)
{
    SetString(key, value ? "1" : "0");
}

double GetDouble(std::string_view key, double fallback)
{
    // "nan" and "inf" are texts that no number is written as, so they don't convert: the float getter names them.
    if (const auto number = ParseExactNumber<double>(GetString(key)); number && std::isfinite(*number))
        return *number;
    // NaN marks "no float here", so a stored 0 is returned as 0 and not mistaken for an absent
    // key.
    const float stored = GetFloat(key, std::numeric_limits<float>::quiet_NaN());
    return std::isnan(stored) ? fallback : stored;
}

void SetDouble(std::string_view key, double value)
{
    // The shortest text that reads back as the same double, so 0.1 is stored as "0.1".
    SetString(key, fmt::to_string(value));
}

Decimal GetDecimal(std::string_view key, const Decimal& fallback)
{
    const std::optional<Decimal> number = Decimal::Parse(GetString(key));
    // An absent key gives an empty text, which doesn't parse either. `Exists` keeps that ordinary
    // case out of the log.
    if (!number && Exists(key))
        detail::ReportUnread(key, "a decimal number");
    return number.value_or(fallback);
}

void SetDecimal(std::string_view key, const Decimal& value)
{
    SetString(key, value.ToString());
}

DateTime GetDateTime(std::string_view key, DateTime fallback)
{
    return DateTime::Parse(GetString(key)).value_or(fallback);
}

DateTime GetDateTime(std::string_view key)
{
    // The default is taken anew at each call and isn't stored, so an absent key gives a later time
    // each time it is read.
    return GetDateTime(key, TimeCenter::Instance().UTCNow());
}

void SetDateTime(std::string_view key, DateTime value)
{
    SetString(key, value.ToString());
}

void SetDateTime(std::string_view key)
{
    SetDateTime(key, TimeCenter::Instance().UTCNow());
}

std::vector<int> GetIntList(std::string_view key)
{
    std::vector<int> values;
    for (const std::string& piece : Split(GetString(key), '|')) {
        const auto number = ParseExactNumber<int>(piece);
        if (!number) {
            detail::ReportUnread(key, "whole numbers parted by \"|\"");
            // One bad piece drops the whole list: "3|x|5" gives no numbers, not 3 and 5, since the
            // position of an item may matter to the caller.
            return {};
        }
        values.push_back(*number);
    }
    return values;
}

void SetIntList(std::string_view key, const std::vector<int>& values)
{
    SetString(key, fmt::to_string(fmt::join(values, "|")));
}

std::vector<std::string> GetStringList(std::string_view key)
{
    return Split(GetString(key), s_listSeparator);
}

void SetStringList(std::string_view key, const std::vector<std::string>& values)
{
    // The length is given because a single `char` has no terminating zero.
    SetString(key, Join(values, {&s_listSeparator, 1}));
}

void detail::ReportUnread(std::string_view key, std::string_view kind)
{
    Prefs().ReportUnread(key, kind);
}

void detail::LogIgnoredRecord(std::string_view key)
{
    Log::Error(Format("The stored record \"{0}\" is damaged and counts as absent", key));
}

void detail::SetRecordText(std::string_view key, std::string_view json)
{
    // `SerializeObjToJson` returns the empty text when it fails. Storing that would wipe out the
    // last good record.
    if (json.empty())
        Log::Error(Format("The record \"{0}\" can't be written; the stored one stays", key));
    else
        SetString(key, json);
}

} // namespace mahjong::PlayerPrefsUtil
