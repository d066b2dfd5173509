/// A calendar date with a time of day, over the years 1 to 9999, and the text forms that it is stored and shown in.
#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mahjong {

/// The resolution of a `DateTime`: 100 ns.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// Which clock a `DateTime` was read from. Comparing and subtracting ignore it.
enum class DateTimeKind { Unspecified, Utc, Local };

/// Arithmetic stops at `Min()` and `Max()` instead of failing, since stored values can be anything.
class DateTime {
public:
    /// The same as `Min()`, which stored stamps use for "not set".
    constexpr DateTime() = default;

    /// Throws `std::out_of_range` when there is no such date or time.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime Min() { return {}; }
    static DateTime Max();
    static DateTime FromTicks(Ticks sinceYearOne, DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime FromUnixSeconds(std::int64_t seconds); ///< Of kind `Utc`.

    /// Reads "2026-03-01", with an optional time ("12:00", "12:00:00.5") after a blank or "T" and an optional zone,
    /// or the form of HTTP headers. "Z" and "GMT" give kind `Utc`; an offset gives that instant in local time.
    static std::optional<DateTime> Parse(std::string_view text);

    static bool IsValidDate(int year, int month, int day);
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    int Year() const;
    int Month() const; ///< From 1.
    int Day() const;   ///< From 1.
    int Hour() const;
    int Minute() const;
    int Second() const;
    int DayOfYear() const; ///< From 1.
    std::chrono::weekday DayOfWeek() const;
    DateTime Date() const; ///< Midnight of the same day, of the same kind.
    Ticks TimeOfDay() const;
    Ticks SinceYearOne() const { return m_Ticks; }
    DateTimeKind Kind() const { return m_Kind; }

    /// Whole seconds since 1970 began, rounded down, whatever the kind.
    std::int64_t UnixSeconds() const;

    DateTime WithKind(DateTimeKind kind) const { return FromTicks(m_Ticks, kind); }
    DateTime ToLocalTime() const;     ///< An unspecified value is taken to be UTC.
    DateTime ToUniversalTime() const; ///< An unspecified value is taken to be local.

    DateTime AddDays(int days) const { return *this + std::chrono::days(days); }
    DateTime AddMonths(int months) const; ///< Keeps the day, or takes the month's last.

    template <class Rep, class Period>
    DateTime operator+(std::chrono::duration<Rep, Period> span) const
    {
        return Add(span);
    }
    template <class Rep, class Period>
    DateTime operator-(std::chrono::duration<Rep, Period> span) const
    {
        return Add(-WideTicks(span));
    }
    Ticks operator-(DateTime earlier) const { return m_Ticks - earlier.m_Ticks; }
    bool operator==(DateTime other) const { return m_Ticks == other.m_Ticks; }
    std::strong_ordering operator<=>(DateTime other) const { return m_Ticks <=> other.m_Ticks; }

    /// Fills a pattern of yyyy, yy, M to MMMM, d to dddd, H, h, m, s (single or doubled), f to fffffff and tt, with
    /// English names. Text in single quotes and any other character is kept.
    std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

    /// ISO 8601, with a fraction only when there is one and the zone that the kind implies.
    std::string ToIso() const;

private:
    using WideTicks = std::chrono::duration<long double, Ticks::period>;

    DateTime Add(WideTicks span) const;
    std::chrono::year_month_day Civil() const;

    Ticks m_Ticks{0}; ///< Since 0001-01-01 00:00:00.
    DateTimeKind m_Kind = DateTimeKind::Unspecified;
};

/// The English name of a month from 1 to 12.
std::string_view MonthName(int month);

} // namespace mahjong
