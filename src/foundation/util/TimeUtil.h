/// Calendar sums and date texts. "Now" is the device's local time, not the game clock. Years outside 2 to 9998 and
/// months outside 1 to 12 give -1, false or `DateTime::Max()`.
#pragma once

#include "core/DateTime.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mahjong::TimeUtil {

/// Both ends belong to it.
struct Period {
    DateTime begin = DateTime::Min();
    DateTime end = DateTime::Max();
};

// ---- Now

std::string GetDate();
std::string GetTime(std::string_view pattern);
std::string GetDateTimeOfDay(int relativeDays);
std::string GetDateTimeOfMinutes(int relativeMinutes);
std::int64_t GetCurrTime(); ///< Seconds from 1970 to the local wall clock's reading.

// ---- Unix seconds

DateTime GetDateTime(std::int64_t timestampSec); ///< In local time, by the zone's offset at that instant.
double ConvertToUnixTimestamp(DateTime date);

/// Despite its name, true when both fall on the same day of UTC+8.
bool IsMoreThanOneDay(int seconds1, int seconds2);
/// Despite its name, true when the local date of `time` lies before today's UTC date.
bool UtcSameDay(std::int64_t time);

// ---- Texts

/// The text's date; `replacement` when it has none, or the placeholder 1900-01-01.
std::string GetDate(std::string_view dateTimeText, std::string_view replacement);
/// 20240305 as "2024-03-05", or in Chinese; any other number as its digits.
std::string FormatDate(int date, bool chnType = false);
std::string GetStandardDateTime(std::string_view dateTimeText, std::string_view pattern);
bool IsTime(std::string_view text);
/// "mm:ss" or "hh:mm:ss", and never less than "00:01".
std::string SecondsToString(int seconds);

// ---- The calendar

bool YearIsLeap(int year);
int YearOfTotalDay(int year);
DateTime YearOfFirstDay(int year);
DateTime YearOfLastDay(int year);

int MonthOfTotalDay();
int MonthOfTotalDay(int year, int month);
DateTime MonthOfFirstDay();
DateTime MonthOfFirstDay(int year, int month);
DateTime MonthOfLastDay();
DateTime MonthOfLastDay(int year, int month);

int QuarterOfCurrent();
int QuarterOfCurrent(int month);
Period QuarterOfDate();
Period QuarterOfDate(DateTime date);
Period QuarterOfDate(int year, int quarter); ///< All of time when there is no such quarter.

/// How often the weekday comes from `begin` to `end`.
int WeekOfTotalWeeks(DateTime begin, DateTime end, std::chrono::weekday weekday);

int DateDiff(DateTime start, DateTime end); ///< Days between their dates.
/// Whole days between the two moments. Throws `std::invalid_argument` for a text that is no date.
int DateDiff(std::string_view start, std::string_view end);

/// The days from that week's Monday up to `date`.
std::vector<std::string> GetWeekDate(DateTime date, std::string_view pattern);
/// The days from the first of that month over so many months, forwards or back.
std::vector<DateTime> AllDatesInAMonth(DateTime time, int months);

/// Throws `std::invalid_argument` for a text that is no date.
DateTime ToDateTime(std::string_view text);

} // namespace mahjong::TimeUtil
