/// Small operations on text, which is UTF-8 throughout. None depends on the locale.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mahjong {

/// Without ASCII white space at either end.
std::string_view Trim(std::string_view text);

/// The pieces between separators, empty ones left out.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Each line broken into lines of at most `columns` characters: at spaces, which the break takes, else after a slash,
/// as in a path, else within the word. For a message whose window doesn't wrap.
std::string Wrap(std::string_view text, std::size_t columns);

/// These three know ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// The number that the whole text is, just as it is written: no blank or plus sign, and for a whole number no point or
/// exponent. None when it is anything else or out of range. What has been stored is read so, since nothing in it is
/// there to be guessed at.
template <class Number>
std::optional<Number> ParseExactNumber(std::string_view text)
{
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

/// The number that the whole text is, blanks around it and a plus sign aside; none when it is anything else or out of
/// range. For what a person types.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    return ParseExactNumber<Number>(text);
}

/// Stands in for bytes that are not UTF-8.
inline constexpr char32_t ReplacementCharacter = 0xfffd;

/// Reads the character at `offset`, which must lie inside the text, and moves past it.
char32_t NextCodePoint(std::string_view text, std::size_t& offset);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
void AppendUtf8(std::string& text, char32_t codePoint);

} // namespace mahjong
