/*
 * Packs a date-time into a single signed 64-bit number and unpacks it with a range check; the
 * forms without a date-time pass the game clock's UTC now to the others.
 */
#include "game/activity/ActPlayerPrefsUtil.h"

#include "foundation/timing/TimeCenter.h"

#include <cstdint>

namespace mahjong {

namespace {

constexpr std::int64_t UtcBit = std::int64_t(1) << 62;
constexpr std::int64_t TickBits = UtcBit - 1;

} // namespace

bool ActPlayerPrefsUtil::GetBool(std::string_view key, bool fallback)
{
    // Absent and unreadable alike give the default, and neither is written.
    return GetString(key, fallback ? "1" : "0") == "1";
}

DateTime ActPlayerPrefsUtil::GetDateTime(std::string_view key, DateTime fallback)
{
    const std::string text = GetString(key);
    if (text.empty())
        return fallback;
    const auto packed = ParseExactNumber<std::int64_t>(text);
    const Ticks ticks(packed.value_or(0) & TickBits);
    // The mask leaves the ticks non-negative, so only the upper bound needs a check. An absent key
    // gives the fallback silently, a bad number is logged first.
    if (!packed || ticks > DateTime::Max().SinceYearOne()) {
        PlayerPrefsUtil::detail::LogIgnoredRecord(key);
        return fallback;
    }
    // Only 01 in the top two bits reads as UTC; 00, 10 and 11 come back as unspecified.
    return DateTime::FromTicks(ticks, (*packed & ~TickBits) == UtcBit ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

DateTime ActPlayerPrefsUtil::GetDateTime(std::string_view key)
{
    return GetDateTime(key, TimeCenter::Instance().UTCNow());
}

void ActPlayerPrefsUtil::SetDateTime(std::string_view key, DateTime value)
{
    const std::int64_t kind = value.Kind() == DateTimeKind::Utc ? UtcBit : 0;
    SetString(key, std::to_string(value.SinceYearOne().count() | kind));
}

void ActPlayerPrefsUtil::SetDateTime(std::string_view key)
{
    SetDateTime(key, TimeCenter::Instance().UTCNow());
}

} // namespace mahjong
