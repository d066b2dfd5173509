/*
 * Turns text into `DateTime` values and back. `Parse` picks one of two date forms and passes a
 * `Scanner` through the functions for date, time and zone; the scanner remembers a failure, so
 * they don't check each step and the verdict falls at the end. `ToString` cuts its pattern into
 * runs of equal letters and has `Field` fill each one, and `ToIso` trims and extends what
 * `ToString` gives.
 */
#include "core/DateTime.h"

#include "core/Strings.h"

#include <fmt/format.h>

#include <algorithm>

namespace mahjong {
namespace {

namespace chrono = std::chrono;

constexpr int FractionDigits = 7;

/// Walks through a text. After the first thing that is not as expected, `IsComplete` stays false.
class Scanner {
public:
    explicit Scanner(std::string_view text) : m_Rest(text) {}

    // Steps over the literal if it comes next. Its absence is no failure, which suits optional
    // parts; `Expect` is for required ones.
    bool Accept(std::string_view literal)
    {
        const bool found = m_Rest.starts_with(literal);
        m_Rest.remove_prefix(found ? literal.size() : 0);
        return found;
    }

    void Expect(std::string_view literal) { m_Failed |= !Accept(literal); }

    std::string_view Digits()
    {
        const std::string_view digits = m_Rest.substr(0, m_Rest.find_first_not_of("0123456789"));
        m_Rest.remove_prefix(digits.size());
        m_Failed |= digits.empty();
        return digits;
    }

    // Digits carry no sign, so only the upper bound needs a check. After any earlier failure this
    // gives 0, so callers can go on computing with the result.
    int Number(int most)
    {
        const auto number = ParseNumber<int>(Digits());
        m_Failed |= !number || *number > most;
        return m_Failed ? 0 : *number;
    }

    bool IsComplete() const { return !m_Failed && m_Rest.empty(); }

private:
    std::string_view m_Rest;
    bool m_Failed = false;
};

struct CalendarDay {
    int year = 0;
    int month = 0;
    int day = 0;
};

/// "2026-03-01" or "2026/3/1".
CalendarDay ScanNumericDate(Scanner& scanner)
{
    CalendarDay date{.year = scanner.Number(9999)};
    // The first separator decides the second: "2026-03/01" fails.
    const std::string_view separator = scanner.Accept("-") ? "-" : (scanner.Expect("/"), "/");
    date.month = scanner.Number(12);
    scanner.Expect(separator);
    date.day = scanner.Number(31);
    return date;
}

/// "06 Nov 1994".
CalendarDay ScanHttpDate(Scanner& scanner)
{
    CalendarDay date{.day = scanner.Number(31)};
    scanner.Expect(" ");
    // Stops at the first month whose three-letter name matches, case included. With no match the
    // month stays 0, which `Parse` rejects as a date.
    for (int month = 1; month <= 12 && date.month == 0; ++month)
        date.month = scanner.Accept(MonthName(month).substr(0, 3)) ? month : 0;
    scanner.Expect(" ");
    date.year = scanner.Number(9999);
    return date;
}

Ticks ScanTime(Scanner& scanner)
{
    Ticks time = chrono::hours(scanner.Number(23));
    scanner.Expect(":");
    time += chrono::minutes(scanner.Number(59));
    if (scanner.Accept(":"))
        time += chrono::seconds(scanner.Number(59));
    if (scanner.Accept(".")) {
        std::string fraction(scanner.Digits());
        // Padded or cut to seven digits, the fraction is a number of ticks: "5" becomes 5000000,
        // half a second. Even an empty one becomes seven zeros, so the number below can be read
        // without a check.
        fraction.resize(FractionDigits, '0');
        time += Ticks(*ParseNumber<int>(fraction));
    }
    return time;
}

DateTime ScanZone(Scanner& scanner, DateTime value)
{
    scanner.Accept(" ");
    if (scanner.Accept("Z") || scanner.Accept("GMT") || scanner.Accept("UTC"))
        return value.WithKind(DateTimeKind::Utc);
    const int sign = scanner.Accept("+") ? 1 : scanner.Accept("-") ? -1 : 0;
    // With no zone the value keeps its unspecified kind.
    if (sign == 0)
        return value;
    const int number = scanner.Number(1459);
    // "+05:30" is 5 * 60 + 30, and "+0530" is read as 530 and split into 5 and 30; both give 330
    // minutes.
    const int minutes = scanner.Accept(":") ? number * 60 + scanner.Number(59) : number / 100 * 60 + number % 100;
    // An offset says how far the written time is ahead of UTC, so it is subtracted: 12:00+05:30 is
    // 06:30 UTC.
    return (value - chrono::minutes(sign * minutes)).WithKind(DateTimeKind::Utc).ToLocalTime();
}

std::string_view DayName(chrono::weekday day)
{
    constexpr std::string_view Names[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    // The encoding counts from Sunday as 0, which fixes the order of the names.
    return Names[day.c_encoding()];
}

/// The text for a run of `count` equal letters of a pattern.
std::string Field(DateTime value, char letter, std::size_t count)
{
    // The count is a least width: March is "3" for M and "03" for MM.
    const auto padded = [count](int number) { return fmt::format("{:0{}}", number, count); };
    const auto named = [count](std::string_view name) { return std::string(count == 3 ? name.substr(0, 3) : name); };
    switch (letter) {
    case 'y':
        return padded(count <= 2 ? value.Year() % 100 : value.Year());
    case 'M':
        return count <= 2 ? padded(value.Month()) : named(MonthName(value.Month()));
    case 'd':
        return count <= 2 ? padded(value.Day()) : named(DayName(value.DayOfWeek()));
    case 'H':
        return padded(value.Hour());
    case 'h':
        // Hours 0 and 12 both give 12, and 13 gives 1.
        return padded((value.Hour() + 11) % 12 + 1);
    case 'm':
        return padded(value.Minute());
    case 's':
        return padded(value.Second());
    case 'f':
        // Padding comes before cutting, so that leading zeros count: 0.05 s is 500000 ticks,
        // "0500000", and fff gives "050". Digits are dropped, not rounded.
        return fmt::format("{:0{}}", (value.TimeOfDay() % chrono::seconds(1)).count(), FractionDigits).substr(0, count);
    case 't':
        return std::string(value.Hour() < 12 ? "AM" : "PM").substr(0, count);
    default:
        return std::string(count, letter);
    }
}

} // namespace

std::string_view MonthName(int month)
{
    constexpr std::string_view Names[] = {"January", "February", "March",     "April",   "May",      "June",
                                          "July",    "August",   "September", "October", "November", "December"};
    // A month out of range gets the nearest name instead of reading outside the table.
    return Names[std::clamp(month, 1, 12) - 1];
}

std::optional<DateTime> DateTime::Parse(std::string_view text)
{
    text = Trim(text);
    // A comma and blank at index 3 follow a short weekday, as in "Sun, 06 Nov 1994 08:49:37 GMT".
    // Those five characters are skipped without checking the day's name.
    const bool isHttp = text.find(", ") == 3;
    Scanner scanner(isHttp ? text.substr(5) : text);
    const CalendarDay date = isHttp ? ScanHttpDate(scanner) : ScanNumericDate(scanner);
    // This has to come before the constructor, which throws on a date such as 2026-02-30.
    if (!IsValidDate(date.year, date.month, date.day))
        return std::nullopt;

    DateTime value(date.year, date.month, date.day);
    if (scanner.Accept("T") || scanner.Accept(" ")) {
        value = value + ScanTime(scanner);
        value = ScanZone(scanner, value);
    }
    return scanner.IsComplete() ? std::optional(value) : std::nullopt;
}

std::string DateTime::ToString(std::string_view pattern) const
{
    std::string text;
    while (!pattern.empty()) {
        std::size_t length = 0;
        if (pattern[0] == '\'') {
            // Without a closing quote, the rest of the pattern is taken as quoted. The length then
            // exceeds what is left, hence the `min` when the prefix is removed.
            const std::string_view quoted = pattern.substr(1, pattern.find('\'', 1) - 1);
            text += quoted;
            length = quoted.size() + 2;
        } else {
            length = std::min(pattern.find_first_not_of(pattern[0]), pattern.size());
            text += Field(*this, pattern[0], length);
        }
        pattern.remove_prefix(std::min(length, pattern.size()));
    }
    return text;
}

std::string DateTime::ToIso() const
{
    std::string text = ToString("yyyy-MM-ddTHH:mm:ss.fffffff");
    // The point stops the trimming before it reaches the seconds: "10.0000000" becomes "10." and
    // then "10".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.'))
        text.pop_back();

    if (m_Kind == DateTimeKind::Utc)
        return text + 'Z';
    if (m_Kind == DateTimeKind::Local) {
        // The offset is the local time less its UTC time. The sign is written apart, so that -210
        // minutes becomes "-03:30".
        const auto minutes = (*this - ToUniversalTime()) / chrono::minutes(1);
        text += fmt::format("{}{:02}:{:02}", minutes < 0 ? '-' : '+', std::abs(minutes) / 60, std::abs(minutes) % 60);
    }
    return text;
}

} // namespace mahjong
