/// Fills the numbered placeholders that translations and stored keys use: "{0}", "{0:D2}" (at least two digits) and
/// "{0:F2}" (two decimals). Patterns are data, so a bad one never throws: what can't be filled stays as it is written.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace mahjong {

struct FormatArgument {
    FormatArgument(std::integral auto number) : value(std::int64_t(number)) {}
    FormatArgument(bool flag) : value(flag ? "True" : "False") {}
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(const char* text) : value(text) {}
    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(const std::string& text) : value(text) {}

    std::variant<std::int64_t, float, double, std::string_view> value;
};

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments)
{
    return FormatList(pattern, {FormatArgument(arguments)...});
}

} // namespace mahjong
