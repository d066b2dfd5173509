/*
 * Parses text commands, runs them on a `Driver` and words the outcome as JSON. `Converse` reads
 * the lines, `Answer` turns exceptions into error answers, and `Execute` finds the command in a
 * table and checks its arguments. A command reports wrong arguments by throwing `Misuse`, which
 * `Execute` rewords as a usage message; other errors pass through to `Answer`.
 */
#include "drive/Commands.h"

#include "core/Json.h"
#include "core/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <istream>
#include <ostream>

namespace mahjong {
namespace {

/// Thrown by a command whose arguments don't fit its usage.
struct Misuse {};

// An entry of the command table. Whether `usage` is empty also decides whether arguments are
// refused or required, so it is more than help text.
struct Command {
    std::string_view name;
    std::string_view usage; ///< Empty when it takes no arguments.
    void (*run)(Driver& driver, std::string_view arguments, Json& answer);
};

// Demands exactly `Count` words, all of them numbers; anything else is a `Misuse`.
template <std::size_t Count>
std::array<double, Count> Numbers(std::string_view arguments)
{
    constexpr double Largest = 1e12;
    const auto words = Split(ReplaceAll(arguments, "\t", " "), ' ');
    std::array<double, Count> numbers{};
    for (std::size_t index = 0; index < Count; ++index) {
        const auto number = words.size() == Count ? ParseNumber<double>(words[index]) : std::nullopt;
        // Written as a negated comparison so that NaN, for which every comparison is false, is
        // refused along with infinity and huge values.
        if (!number || !(std::abs(*number) < Largest))
            throw Misuse();
        numbers[index] = *number;
    }
    return numbers;
}

void Wait(Driver& driver, std::string_view arguments, Json&)
{
    const Seconds time(Numbers<1>(arguments)[0]);
    if (time < 0s)
        throw Misuse();
    driver.Wait(time);
}

void Tap(Driver& driver, std::string_view arguments, Json&)
{
    // The first word decides: `120 300` is a point, `HomePanel/m_BtnLevel` a path. A lone `120`
    // counts as a point and fails for want of its second number.
    if (!ParseNumber<double>(arguments.substr(0, arguments.find_first_of(" \t"))))
        return driver.Tap(Trim(arguments));
    const auto [x, y] = Numbers<2>(arguments);
    driver.Tap(Vec2(x, y));
}

void Drag(Driver& driver, std::string_view arguments, Json&)
{
    const auto [x1, y1, x2, y2] = Numbers<4>(arguments);
    driver.Drag({x1, y1}, {x2, y2});
}

void Buttons(Driver& driver, std::string_view, Json& answer)
{
    // Tenths of a unit: 12.34 becomes 123.4, then 123, then 12.3.
    const auto rounded = [](double units) { return std::round(units * 10) / 10; };
    // Created before the loop, so a screen without reachable buttons still answers with an empty
    // list.
    Json& list = answer["buttons"] = Json::array();
    for (const ReachableButton& button : driver.Buttons()) {
        list.push_back({{"name", button.name},
                        {"x", rounded(button.center.x)},
                        {"y", rounded(button.center.y)},
                        {"width", rounded(button.size.x)},
                        {"height", rounded(button.size.y)},
                        {"path", button.path}});
    }
}

constexpr Command Commands[] = {
    {"wait", "SECONDS", Wait},
    {"tap", "X Y, or tap PANEL/NAME", Tap},
    {"drag", "X1 Y1 X2 Y2", Drag},
    {"back", "", [](Driver& driver, std::string_view, Json&) { driver.Back(); }},
    {"type", "TEXT", [](Driver& driver, std::string_view text, Json&) { driver.Type(std::string(text)); }},
    {"pause", "", [](Driver& driver, std::string_view, Json&) { driver.Pause(); }},
    {"resume", "", [](Driver& driver, std::string_view, Json&) { driver.Resume(); }},
    {"skip", "SECONDS",
     [](Driver& driver, std::string_view span, Json&) { driver.Skip(Seconds(Numbers<1>(span)[0])); }},
    {"panels", "", [](Driver& driver, std::string_view, Json& answer) { answer["panels"] = driver.Panels(); }},
    {"buttons", "", Buttons},
    {"shot", "FILE", [](Driver& driver, std::string_view file, Json&) { driver.Shot(file); }},
};

Json Execute(Driver& driver, std::string_view line)
{
    line = Trim(line);
    // Without a blank, `find_first_of` gives `npos` and the name is the whole line, which leaves
    // the arguments empty.
    const std::string_view name = line.substr(0, line.find_first_of(" \t"));
    const std::string_view arguments = Trim(line.substr(name.size()));
    const auto command = std::ranges::find(Commands, name, &Command::name);
    if (command == std::end(Commands))
        throw DriveError(fmt::format("unknown command \"{}\"", name));
    try {
        // Refuses both `back now` and a bare `wait` before anything runs.
        if (arguments.empty() != command->usage.empty())
            throw Misuse();
        // Success is assumed up front and the command adds its own fields. If it throws, this
        // answer is dropped.
        Json answer = {{"ok", true}};
        command->run(driver, arguments, answer);
        return answer;
    } catch (const Misuse&) {
        // `Misuse` is no `std::exception`, so it must be caught here for `Answer` to see it. The
        // trim removes the blank that an empty usage leaves at the end.
        throw DriveError(std::string(Trim(fmt::format("usage: {} {}", name, command->usage))));
    }
}

} // namespace

std::string Answer(Driver& driver, std::string_view line)
{
    try {
        return ToJsonText(Execute(driver, line));
    } catch (const std::exception& error) {
        // The game has stopped as it does at start: the program ends with the reason, and answers no more.
        if (driver.HasFailed())
            throw;
        return ToJsonText({{"ok", false}, {"error", error.what()}});
    }
}

void Converse(Driver& driver, std::istream& input, std::ostream& output)
{
    // Asks about quitting before it reads, so no line is taken from the input once the game has
    // quit. `std::endl` flushes every answer, since a program at the other end of a pipe may wait
    // for it before it sends more.
    for (std::string line; !driver.HasQuit() && std::getline(input, line);) {
        if (!Trim(line).empty())
            output << Answer(driver, line) << std::endl;
    }
    // What stopped the game in the last command's frames ends the program as it would the next command.
    if (driver.HasFailed())
        driver.Host().ThrowFailure();
}

} // namespace mahjong
