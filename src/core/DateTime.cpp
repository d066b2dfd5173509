/*
 * Does the arithmetic of `DateTime` on a single count of 100 ns ticks since the start of year 1.
 * The constructor refuses bad fields and `FromTicks` clamps, so the count stays between 0 and
 * `LastTick`; sums go through `Add`, which ends in `FromTicks`. Calendar fields are not stored but
 * worked out from the count on each call.
 */
#include "core/DateTime.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <stdexcept>

namespace mahjong {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days YearOne = chrono::year(1) / 1 / 1;
constexpr Ticks UnixEpoch = chrono::sys_days() - YearOne;
// One tick before the year 10000, that is 9999-12-31 23:59:59.9999999.
constexpr Ticks LastTick = Ticks(chrono::sys_days(chrono::year(10000) / 1 / 1) - YearOne) - Ticks(1);

chrono::sys_days DayOf(Ticks ticks)
{
    return YearOne + chrono::floor<chrono::days>(ticks);
}

/// How far the device's zone is ahead of UTC at that instant.
chrono::seconds ZoneOffsetAt(DateTime utc)
{
    // The ticks are read as UTC whatever the kind. If the conversion fails, the offset is 0 and
    // the time counts as UTC.
    const std::time_t seconds = utc.UnixSeconds();
    std::tm local{};
    return chrono::seconds(localtime_r(&seconds, &local) ? local.tm_gmtoff : 0);
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : m_Kind(kind)
{
    // As unsigned, a negative number becomes a huge one, so one comparison rejects both ends of
    // the range.
    if (!IsValidDate(year, month, day) || unsigned(hour) > 23 || unsigned(minute) > 59 || unsigned(second) > 59)
        throw std::out_of_range("no such date or time of day");
    m_Ticks = chrono::sys_days(chrono::year(year) / month / day) - YearOne + chrono::hours(hour) +
              chrono::minutes(minute) + chrono::seconds(second);
}

DateTime DateTime::Max()
{
    return FromTicks(LastTick);
}

DateTime DateTime::FromTicks(Ticks sinceYearOne, DateTimeKind kind)
{
    DateTime value;
    value.m_Ticks = std::clamp(sinceYearOne, Ticks(0), LastTick);
    value.m_Kind = kind;
    return value;
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds)
{
    return FromTicks(UnixEpoch, DateTimeKind::Utc) + chrono::seconds(seconds);
}

bool DateTime::IsValidDate(int year, int month, int day)
{
    // The month is checked before `DaysInMonth` is called, which needs a real month.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

bool DateTime::IsLeapYear(int year)
{
    return chrono::year(year).is_leap();
}

int DateTime::DaysInMonth(int year, int month)
{
    return int(unsigned((chrono::year(year) / month / chrono::last).day()));
}

chrono::year_month_day DateTime::Civil() const
{
    return DayOf(m_Ticks);
}

int DateTime::Year() const
{
    return int(Civil().year());
}

int DateTime::Month() const
{
    return int(unsigned(Civil().month()));
}

int DateTime::Day() const
{
    return int(unsigned(Civil().day()));
}

int DateTime::Hour() const
{
    return int(TimeOfDay() / chrono::hours(1));
}

int DateTime::Minute() const
{
    return int(TimeOfDay() / chrono::minutes(1) % 60);
}

int DateTime::Second() const
{
    return int(TimeOfDay() / chrono::seconds(1) % 60);
}

int DateTime::DayOfYear() const
{
    // Whole days since 1 January, plus one: noon on 1 February is 31.5 days in, which gives 32.
    return int((*this - DateTime(Year(), 1, 1)) / chrono::days(1)) + 1;
}

chrono::weekday DateTime::DayOfWeek() const
{
    return DayOf(m_Ticks);
}

DateTime DateTime::Date() const
{
    return FromTicks(m_Ticks - TimeOfDay(), m_Kind);
}

Ticks DateTime::TimeOfDay() const
{
    return m_Ticks % chrono::days(1);
}

std::int64_t DateTime::UnixSeconds() const
{
    // Half a second before 1970 must give -1; a plain cast would round it to 0.
    return chrono::floor<chrono::seconds>(m_Ticks - UnixEpoch).count();
}

DateTime DateTime::ToLocalTime() const
{
    return m_Kind == DateTimeKind::Local ? *this : (*this + ZoneOffsetAt(*this)).WithKind(DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const
{
    if (m_Kind == DateTimeKind::Utc)
        return *this;
    // The offset belongs to the instant being looked for, so a first guess at that instant is needed to find it.
    const DateTime guess = *this - ZoneOffsetAt(*this);
    // Say the offset goes from +1 to +2 at 01:00 UTC. Local 01:30 that day, read as UTC, gets +2
    // and the guess 23:30; the offset there is +1, which gives the right 00:30.
    return (*this - ZoneOffsetAt(guess)).WithKind(DateTimeKind::Utc);
}

DateTime DateTime::AddMonths(int months) const
{
    // Months are counted from year 0, in 64 bits so that no `months` overflows. 31 January 2024
    // plus 1 is 24289: year 2024, remainder 1, so February, and the day drops to 29.
    const auto index = std::clamp<std::int64_t>(std::int64_t(Year()) * 12 + Month() - 1 + months, 12, 9999 * 12 + 11);
    const int year = int(index / 12);
    const int month = int(index % 12) + 1;
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month)), 0, 0, 0, m_Kind) + TimeOfDay();
}

DateTime DateTime::Add(WideTicks span) const
{
    // NaN would pass through the clamp, and it has no integer to round to.
    if (std::isnan(span.count()))
        return *this;
    // Clamping before rounding keeps the sum within 64 bits, since twice `LastTick` still fits.
    const WideTicks bounded = std::clamp<WideTicks>(span, -LastTick, LastTick);
    return FromTicks(m_Ticks + Ticks(std::llround(bounded.count())), m_Kind);
}

} // namespace mahjong
