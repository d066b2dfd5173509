/*
 * Validates, masks, measures and cuts UTF-8 text, converting through ICU where positions count
 * UTF-16 units. The display width comes from `WidthOf`, one code point at a time.
 */
#include "foundation/util/StringUtil.h"

#include "core/Strings.h"
#include "foundation/util/Regex.h"

#include <unicode/unistr.h>

namespace mahjong::StringUtil {

namespace {

int WidthOf(char32_t character)
{
    return character > 0x7f || character == U'?' ? 2 : 1;
}

} // namespace

bool QuickValidate(std::string_view expression, std::string_view value)
{
    return !value.empty() && Regex(expression).IsMatch(value);
}

bool IsNumberID(std::string_view text)
{
    return QuickValidate("^[1-9]*[0-9]*$", text);
}

std::string FiltrationString(std::string_view expression, std::string_view value)
{
    if (expression.empty() || value.empty())
        return "未知";
    std::string joined;
    for (const RegexMatch& match : Regex(expression).Matches(value))
        joined += match.groups.front();
    return joined;
}

std::string ReplaceString(std::string_view source, std::string_view expression, std::string_view replacement)
{
    return Regex(expression).Replace(source, replacement);
}

std::string GetRepleseStr(std::string_view input, int start, int length, std::string_view mask)
{
    // A `start` past the end makes `substr` throw. For "13812345678" with 3, 4 and "*", the piece
    // is "1234" and the result "138****5678".
    const std::u16string piece = ToUtf16(input).substr(start, length);
    if (piece.empty())
        return std::string(input);
    return ReplaceAll(input, FromUtf16(piece), Join(std::vector(piece.size(), std::string(mask)), ""));
}

int StringLength(std::string_view text)
{
    int width = 0;
    for (const char32_t character : DecodeUtf8(text))
        width += WidthOf(character);
    return width;
}

std::string ClipString(std::string_view text, int width)
{
    std::string clipped;
    int used = 0;
    for (const char32_t character : DecodeUtf8(text)) {
        AppendUtf8(clipped, character);
        // The character that reaches the width is kept, so the result may be one column wider.
        // "中文字" at width 4 stops after two characters, and as 4 < 6 it becomes "中文...".
        used += WidthOf(character);
        if (used >= width)
            break;
    }
    return width < 2 * int(ToUtf16(text).size()) ? clipped + "..." : clipped;
}

int GetStrCount(std::string_view text, std::string_view symbol)
{
    int count = 0;
    // Moving on by one byte finds overlaps: "aa" occurs twice in "aaa". The bound also ends the
    // loop for an empty symbol, which is found at the very end too.
    for (auto at = text.find(symbol); at < text.size(); at = text.find(symbol, at + 1))
        ++count;
    return count;
}

int GetLastIndexOf(std::string_view source, std::string_view sought)
{
    const auto at = source.rfind(sought);
    // The byte offset becomes UTF-16 units by converting the text before it: "a" in "中a" is at
    // byte 3 but at index 1.
    return at == std::string_view::npos ? -1 : int(ToUtf16(source.substr(0, at)).size());
}

std::string ByteToString(std::span<const std::uint8_t> bytes)
{
    return EncodeUtf8(DecodeUtf8(Trim(std::string(bytes.begin(), bytes.end()))));
}

std::u16string ToUtf16(std::string_view text)
{
    // The buffer need not end in a null, so the length is passed along. The result is a copy, as
    // `units` ends here.
    const auto units = icu::UnicodeString::fromUTF8(text);
    return {units.getBuffer(), std::size_t(units.length())};
}

std::string FromUtf16(std::u16string_view text)
{
    std::string bytes;
    icu::UnicodeString(text.data(), int(text.size())).toUTF8String(bytes);
    return bytes;
}

} // namespace mahjong::StringUtil
