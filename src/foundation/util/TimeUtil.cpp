/*
 * Date helpers around `DateTime`: formatted local times, calendar facts about years, months and
 * quarters, and differences between dates. Numeric years and months are checked by `IsInRange`
 * first, and a bad one gives a marker instead of an exception: -1 for counts, `DateTime::Max()`
 * for dates, an empty `Period` for quarters. `ToDateTime` is the strict one and throws.
 */
#include "foundation/util/TimeUtil.h"

#include "core/Format.h"
#include "core/Strings.h"
#include "engine/Time.h"
#include "foundation/util/StringUtil.h"

#include <algorithm>
#include <stdexcept>

namespace mahjong::TimeUtil {
namespace {

using std::chrono::days;

constexpr std::string_view DatePattern = "yyyy-MM-dd";

// The month defaults to a valid one, so callers with only a year can use the same check.
bool IsInRange(int year, int month = 1)
{
    return year >= 2 && year <= 9998 && month >= 1 && month <= 12;
}

} // namespace

std::string GetDate()
{
    return GetTime(DatePattern);
}

std::string GetTime(std::string_view pattern)
{
    return Time::LocalNow().ToString(pattern);
}

std::string GetDateTimeOfDay(int relativeDays)
{
    return Time::LocalNow().AddDays(relativeDays).ToString();
}

std::string GetDateTimeOfMinutes(int relativeMinutes)
{
    return (Time::LocalNow() + std::chrono::minutes(relativeMinutes)).ToString();
}

std::int64_t GetCurrTime()
{
    return Time::LocalNow().UnixSeconds();
}

DateTime GetDateTime(std::int64_t timestampSec)
{
    return DateTime::FromUnixSeconds(timestampSec).ToLocalTime();
}

double ConvertToUnixTimestamp(DateTime date)
{
    return double(date.UnixSeconds());
}

bool IsMoreThanOneDay(int seconds1, int seconds2)
{
    // The 8 hours move the start of the day to midnight at UTC+8: 57599 falls on day 0 and 57600,
    // which becomes 86400, on day 1.
    const auto dayOf = [](int seconds) { return (std::chrono::seconds(seconds) + 8h) / days(1); };
    return dayOf(seconds1) == dayOf(seconds2);
}

bool UtcSameDay(std::int64_t time)
{
    return GetDateTime(time).Date() < Time::UtcNow().Date();
}

std::string GetDate(std::string_view dateTimeText, std::string_view replacement)
{
    const auto date = DateTime::Parse(dateTimeText);
    // Text that can't be parsed and the date 1900-01-01 both give the replacement.
    return date ? ReplaceAll(date->ToString(DatePattern), "1900-01-01", replacement) : std::string(replacement);
}

std::string FormatDate(int date, bool chnType)
{
    if (date < 10'000'000 || date > 99'999'999)
        return std::to_string(date);
    // 20240305 splits into 2024, 202403 % 100 = 3 and 5, so the plain form is "2024-03-05".
    // Numbers without exactly eight digits were returned unchanged above.
    return Format(chnType ? "{0}年{1:D2}月{2:D2}日" : "{0}-{1:D2}-{2:D2}", date / 10000, date / 100 % 100, date % 100);
}

std::string GetStandardDateTime(std::string_view dateTimeText, std::string_view pattern)
{
    // This all-zero text is passed through before parsing; other text that is no date gives "N/A".
    if (dateTimeText == "0000-0-0 0:00:00")
        return std::string(dateTimeText);
    const auto date = DateTime::Parse(dateTimeText);
    return date ? date->ToString(pattern) : "N/A";
}

bool IsTime(std::string_view text)
{
    // Hours and minutes may have one digit and the seconds may be left out: "7:05" and "23:59:59"
    // pass, "24:00" doesn't.
    return StringUtil::QuickValidate("^((([0-1]?[0-9])|(2[0-3])):([0-5]?[0-9])(:[0-5]?[0-9])?)$", text);
}

std::string SecondsToString(int seconds)
{
    // Zero and negative times show as one second, "00:01". 3725 gives "01:02:05", while 125 stays
    // below an hour and gives "02:05".
    seconds = std::max(seconds, 1);
    return Format(seconds >= 3600 ? "{0:D2}:{1:D2}:{2:D2}" : "{1:D2}:{2:D2}", seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
}

bool YearIsLeap(int year)
{
    return IsInRange(year) && DateTime::IsLeapYear(year);
}

int YearOfTotalDay(int year)
{
    // December 31 is day 365, or 366 in a leap year, so its number is the length of the year.
    return IsInRange(year) ? YearOfLastDay(year).DayOfYear() : -1;
}

DateTime YearOfFirstDay(int year)
{
    return MonthOfFirstDay(year, 1);
}

DateTime YearOfLastDay(int year)
{
    return MonthOfLastDay(year, 12);
}

int MonthOfTotalDay()
{
    return MonthOfLastDay().Day();
}

int MonthOfTotalDay(int year, int month)
{
    return IsInRange(year, month) ? DateTime::DaysInMonth(year, month) : -1;
}

DateTime MonthOfFirstDay()
{
    // Read once, so that year and month belong to the same moment even at the turn of a year.
    const DateTime now = Time::LocalNow();
    return MonthOfFirstDay(now.Year(), now.Month());
}

DateTime MonthOfFirstDay(int year, int month)
{
    return IsInRange(year, month) ? DateTime(year, month, 1) : DateTime::Max();
}

DateTime MonthOfLastDay()
{
    const DateTime now = Time::LocalNow();
    return MonthOfLastDay(now.Year(), now.Month());
}

DateTime MonthOfLastDay(int year, int month)
{
    return IsInRange(year, month) ? DateTime(year, month, MonthOfTotalDay(year, month)) : DateTime::Max();
}

int QuarterOfCurrent()
{
    return QuarterOfCurrent(Time::LocalNow().Month());
}

int QuarterOfCurrent(int month)
{
    // The division drops the remainder: May gives 4 / 3 + 1 = 2.
    return month >= 1 && month <= 12 ? (month - 1) / 3 + 1 : -1;
}

Period QuarterOfDate()
{
    return QuarterOfDate(Time::LocalNow());
}

Period QuarterOfDate(DateTime date)
{
    return QuarterOfDate(date.Year(), QuarterOfCurrent(date.Month()));
}

Period QuarterOfDate(int year, int quarter)
{
    if (quarter < 1 || quarter > 4 || !IsInRange(year))
        return {};
    const DateTime begin(year, 3 * quarter - 2, 1);
    // Quarter 2 begins in month 3 * 2 - 2 = 4 and ends one millisecond before July 1.
    return {begin, begin.AddMonths(3) - 1ms};
}

int WeekOfTotalWeeks(DateTime begin, DateTime end, std::chrono::weekday weekday)
{
    const int span = int((end - begin) / days(1));
    // Counts how often the weekday occurs, both ends included, for an `end` not before `begin`.
    // From a Wednesday, Monday is 5 days off; a span of 12 has one full week and 5 days over, so
    // the count is 1 + 1 = 2.
    return span / 7 + ((weekday - begin.DayOfWeek()).count() <= span % 7);
}

int DateDiff(DateTime start, DateTime end)
{
    // Compares calendar days: from 23:00 to 01:00 the next morning is 1.
    return int((end.Date() - start.Date()) / days(1));
}

int DateDiff(std::string_view start, std::string_view end)
{
    // Counts full 24-hour stretches, so the same two times give 0 here. Throws when either text is
    // no date.
    return int((ToDateTime(end) - ToDateTime(start)) / days(1));
}

std::vector<std::string> GetWeekDate(DateTime date, std::string_view pattern)
{
    std::vector<std::string> texts;
    // Weekday differences run from 0 to 6 with Monday as 0, so a Sunday lists all seven days and a
    // Monday just itself, oldest first.
    for (days back = date.DayOfWeek() - std::chrono::Monday; back >= days(0); --back)
        texts.push_back((date - back).ToString(pattern));
    return texts;
}

std::vector<DateTime> AllDatesInAMonth(DateTime time, int months)
{
    const DateTime first(time.Year(), time.Month(), 1);
    const DateTime moved = first.AddMonths(months);
    std::vector<DateTime> dates;
    // The later end is left out. From any day in March 2024, 1 gives the 31 days of March, -1 the
    // 29 of February, and 0 nothing.
    for (DateTime day = std::min(first, moved); day < std::max(first, moved); day = day.AddDays(1))
        dates.push_back(day);
    return dates;
}

DateTime ToDateTime(std::string_view text)
{
    if (const auto date = DateTime::Parse(text))
        return *date;
    throw std::invalid_argument("not a date: " + std::string(text));
}

} // namespace mahjong::TimeUtil
