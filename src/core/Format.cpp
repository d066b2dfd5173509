/*
 * Fills numbered placeholders in a pattern. `FormatList` copies the text and hands what stands
 * between braces to `Fill`, which finds the argument and has the `Write` for its type produce the
 * text. When `Fill` gives nothing, the braces are copied as they stand.
 */
#include "core/Format.h"

#include "core/Strings.h"

#include <fmt/format.h>

#include <cmath>

namespace mahjong {
namespace {

constexpr int MostDigits = 30;

std::string Write(std::string_view text, char, std::optional<int>)
{
    return std::string(text);
}

template <class Number>
std::string Write(Number number, char style, std::optional<int> digits) requires std::is_arithmetic_v<Number>
{
    if (style == 'F' || style == 'f')
        return fmt::format("{:.{}f}", double(number), digits.value_or(2));
    if constexpr (std::is_integral_v<Number>) {
        // The width includes the minus sign, so a negative number gets one more: -5 with D2 is
        // "-05".
        if (style == 'D' || style == 'd')
            return fmt::format("{:0{}}", number, digits.value_or(1) + (number < 0));
    }
    return fmt::to_string(number);
}

/// The text for what stands between a pair of braces.
std::optional<std::string> Fill(std::string_view field, std::initializer_list<FormatArgument> arguments)
{
    const auto colon = field.find(':');
    const auto index = ParseNumber<std::size_t>(field.substr(0, colon));
    if (!index || *index >= arguments.size())
        return std::nullopt;

    const std::string_view style = colon == field.npos ? "" : field.substr(colon + 1);
    std::optional<int> digits = style.empty() ? std::nullopt : ParseNumber<int>(style.substr(1));
    // Digits out of range count as not given, so "{0:F99}" shows two decimals and a pattern can't
    // ask for endless padding.
    if (digits && (*digits < 0 || *digits > MostDigits))
        digits.reset();
    return std::visit([&](auto value) { return Write(value, style.empty() ? ' ' : style[0], digits); },
                      arguments.begin()[*index].value);
}

} // namespace

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments)
{
    std::string result;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const std::string_view rest = pattern.substr(i);
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            // Writes one brace of the pair and steps over the other.
            result += pattern[i++];
            continue;
        }
        const auto close = rest.starts_with('{') ? rest.find('}') : rest.npos;
        if (const auto text = close == rest.npos ? std::nullopt : Fill(rest.substr(1, close - 1), arguments)) {
            result += *text;
            // Moves to the closing brace, which the loop's own step then passes.
            i += close;
        } else {
            // Only this character is copied; the text after an unfilled brace is scanned as usual.
            result += pattern[i];
        }
    }
    return result;
}

} // namespace mahjong
