/// The commands that a tester can type into the log console. A line is a name and its arguments, apart by blanks; an
/// argument in double quotes may hold blanks.
///
///     ConsoleCommands::Instance().Add("give", "Adds props", Callback<std::string, int>(Give));   // give hint 3
#pragma once

#include "core/Strings.h"
#include "foundation/util/Singleton.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <vector>

namespace mahjong {

template <class T>
concept ConsoleParameter = std::is_arithmetic_v<T> || std::same_as<T, std::string>;

class ConsoleCommands : public Singleton<ConsoleCommands> {
public:
    /// Replaces a command of the same name and number of parameters. Names are matched whatever their case.
    template <ConsoleParameter... Args>
    void Add(std::string name, std::string description, Callback<Args...> action) requires(sizeof...(Args) <= 3)
    {
        const auto run = [action](Words words) { return Call(action, words, std::index_sequence_for<Args...>()); };
        Register({std::move(name), std::move(description), {TypeName<Args>()...}, run});
    }

    /// What was wrong with the line; none when it ran, or was blank.
    std::optional<std::string> Execute(std::string_view line);

    /// A line for each command, in the order they were added.
    std::string Help() const;

private:
    using Words = std::span<const std::string>;

    struct Command {
        std::string name;
        std::string description;
        std::vector<std::string_view> parameterTypes;
        std::function<bool(Words)> run; ///< False, having done nothing, when an argument is not of its type.

        std::string Usage() const;
    };

    template <class T>
    static constexpr std::string_view TypeName()
    {
        if constexpr (std::same_as<T, bool>)
            return "true|false";
        return std::is_integral_v<T> ? "integer" : std::is_floating_point_v<T> ? "number" : "text";
    }

    template <class T>
    static std::optional<T> Parse(const std::string& word)
    {
        if constexpr (std::same_as<T, std::string>)
            return word;
        else if constexpr (std::same_as<T, bool>)
            return ParseFlag(word);
        else
            return ParseNumber<T>(word);
    }

    template <class... Args, std::size_t... Index>
    static bool Call(const Callback<Args...>& action, [[maybe_unused]] Words words, std::index_sequence<Index...>)
    {
        [[maybe_unused]] const std::tuple<std::optional<Args>...> values{Parse<Args>(words[Index])...};
        const bool isValid = (std::get<Index>(values).has_value() && ...);
        if (isValid)
            action(*std::get<Index>(values)...);
        return isValid;
    }

    static std::optional<bool> ParseFlag(std::string_view word);
    void Register(Command command);

    std::vector<Command> m_Commands;
};

} // namespace mahjong
