/*
 * Turns a typed line into a call of a registered command. Execute splits the line into words,
 * looks for commands named by the first one, and tries them in order until one accepts the rest.
 * Those that refuse supply their usage for the error text.
 */
#include "services/debugger/ConsoleCommands.h"

#include <fmt/format.h>

#include <algorithm>

namespace mahjong {
namespace {

/// A quote that is never closed holds to the end of the line.
std::vector<std::string> SplitWords(std::string_view line)
{
    std::vector<std::string> words;
    // Each pass takes one word and the blank or quote that ends it. The line: give "big hint" 3
    // yields give, big hint and 3, and a bare pair of quotes yields an empty word.
    while (!(line = Trim(line)).empty()) {
        const bool isQuoted = line.starts_with('"');
        line.remove_prefix(isQuoted);
        const std::size_t end = line.find_first_of(isQuoted ? "\"" : " \t");
        words.emplace_back(line.substr(0, end));
        line.remove_prefix(end == std::string_view::npos ? line.size() : end + 1);
    }
    return words;
}

} // namespace

std::string ConsoleCommands::Command::Usage() const
{
    std::string usage = name;
    for (const std::string_view type : parameterTypes)
        usage += fmt::format(" <{}>", type);
    return usage;
}

std::optional<bool> ConsoleCommands::ParseFlag(std::string_view word)
{
    if (word == "1" || EqualsIgnoringCase(word, "true"))
        return true;
    if (word == "0" || EqualsIgnoringCase(word, "false"))
        return false;
    return std::nullopt;
}

void ConsoleCommands::Register(Command command)
{
    // Parameter types are not compared, so a command with one integer replaces its namesake with
    // one text. The new one goes last, in Help as well.
    std::erase_if(m_Commands, [&](const Command& old) {
        return EqualsIgnoringCase(old.name, command.name) && old.parameterTypes.size() == command.parameterTypes.size();
    });
    m_Commands.push_back(std::move(command));
}

std::optional<std::string> ConsoleCommands::Execute(std::string_view line)
{
    const std::vector<std::string> words = SplitWords(line);
    if (words.empty())
        return std::nullopt;
    // A view into words, which has at least one element here and outlives the calls below.
    const Words arguments = Words(words).subspan(1);

    std::vector<std::string> usages;
    for (const Command& command : std::vector(m_Commands)) { // A copy, since a command may add others.
        if (!EqualsIgnoringCase(command.name, words.front()))
            continue;
        // The count is compared first because run reads one word per parameter without checking. A
        // false from run has changed nothing, so the next overload can still be tried.
        if (command.parameterTypes.size() == arguments.size() && command.run(arguments))
            return std::nullopt;
        usages.push_back(command.Usage());
    }
    if (usages.empty())
        return fmt::format("Unknown command \"{}\"; \"help\" lists them", words.front());
    return "Usage: " + Join(usages, ", or ");
}

std::string ConsoleCommands::Help() const
{
    std::string help = "Commands:";
    for (const Command& command : m_Commands)
        help += fmt::format("\n\t{}: {}", command.Usage(), command.description);
    return help;
}

} // namespace mahjong
