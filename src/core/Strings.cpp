/*
 * Cuts, joins, converts and compares UTF-8 text. Searching for ASCII byte by byte works because
 * every byte of a longer character is 0x80 or above. Decoding and encoding go one character at a
 * time through NextCodePoint and AppendUtf8, which put ReplacementCharacter in place of anything
 * invalid, so bad input never raises an error.
 */
#include "core/Strings.h"

#include <algorithm>

namespace mahjong {
namespace {

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

char Upper(char c)
{
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

// Surrogates, 0xd800 to 0xdfff, are halves of UTF-16 pairs and not characters in their own right.
bool IsCharacter(char32_t codePoint)
{
    return codePoint <= 0x10ffff && (codePoint < 0xd800 || codePoint > 0xdfff);
}

} // namespace

// The result is a view into the caller's text and is valid only as long as that text is.
std::string_view Trim(std::string_view text)
{
    constexpr std::string_view Blanks = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(Blanks);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size();) {
        // Without a further separator, find gives npos, which min turns into the end of the text;
        // the last piece then ends the loop.
        const auto end = std::min(text.find(separator, start), text.size());
        if (end > start)
            pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::string Wrap(std::string_view text, std::size_t columns)
{
    // With zero columns the hard cut would stay at 0 and the loop below would never shorten the
    // line.
    columns = std::max<std::size_t>(columns, 1);
    const auto isContinuation = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; };
    const auto width = [&](std::string_view piece) {
        return std::size_t(std::ranges::count_if(piece, [&](char byte) { return !isContinuation(byte); }));
    };
    std::string wrapped;
    for (std::size_t start = 0;;) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view rest = text.substr(start, end - start);
        while (width(rest) > columns) {
            // The last break that leaves at most `columns` characters before it; else the line is cut there.
            std::size_t cut = 0;
            std::size_t hard = 0;
            // Looks one character past `columns`, since a space there still leaves a full line
            // before it. For "ab cde" and 3 columns, cut is 2 and hard is 3, giving "ab" and
            // "cde".
            for (std::size_t index = 0, seen = 0; index < rest.size() && seen <= columns; ++index) {
                if (isContinuation(rest[index]))
                    continue;
                if ((rest[index] == ' ' && seen > 0) || (index > 0 && rest[index - 1] == '/'))
                    cut = index;
                if (seen++ == columns)
                    hard = index;
            }
            // No space or slash was found. hard lies at the start of a character, so a multi-byte
            // character is not split.
            if (cut == 0)
                cut = hard;
            wrapped.append(Trim(rest.substr(0, cut))).push_back('\n');
            rest.remove_prefix(cut);
            rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
        }
        wrapped.append(rest);
        // Checked after appending, so a text ending in a newline goes round once more with an
        // empty line and keeps that newline.
        if (end == text.size())
            return wrapped;
        wrapped.push_back('\n');
        start = end + 1;
    }
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator)
{
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so a later piece equal to the first still gets its
        // separator.
        if (&piece != &pieces.front())
            text += separator;
        text += piece;
    }
    return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    // An empty `from` would be found at 0 for ever, hence the test. Replaced text is not searched
    // again: "aaa" with "aa" to "b" gives "ba".
    for (auto found = text.find(from); !from.empty() && found != text.npos; found = text.find(from)) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

std::string ToLower(std::string_view text)
{
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

std::string ToUpper(std::string_view text)
{
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

char32_t NextCodePoint(std::string_view text, std::size_t& offset)
{
    const auto lead = static_cast<unsigned char>(text[offset++]);
    if (lead < 0x80)
        return lead;
    // These are stray continuation bytes, leads that could only start overlong forms, and leads
    // beyond 0x10ffff.
    if (lead < 0xc2 || lead > 0xf4)
        return ReplacementCharacter;

    const int following = lead < 0xe0 ? 1 : lead < 0xf0 ? 2 : 3;
    // Keeps the payload bits of the lead: five, four or three for one, two or three following
    // bytes. E2 82 AC gives 2, then 0x82, then 0x20ac.
    char32_t codePoint = lead & (0x3f >> following);
    for (int i = 0; i < following; ++i) {
        // The offending byte is not consumed, so the next call reads it as a possible start of a
        // character.
        if (offset == text.size() || (text[offset] & 0xc0) != 0x80)
            return ReplacementCharacter;
        codePoint = codePoint << 6 | (text[offset++] & 0x3f);
    }
    // Rejects overlong forms: E0 80 80 decodes to 0, below the 0x800 that three bytes must reach.
    constexpr char32_t Shortest[] = {0, 0x80, 0x800, 0x10000};
    return codePoint >= Shortest[following] && IsCharacter(codePoint) ? codePoint : ReplacementCharacter;
}

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string result;
    for (std::size_t offset = 0; offset < text.size();)
        result += NextCodePoint(text, offset);
    return result;
}

std::string EncodeUtf8(std::u32string_view text)
{
    std::string result;
    for (const char32_t codePoint : text)
        AppendUtf8(result, codePoint);
    return result;
}

void AppendUtf8(std::string& text, char32_t codePoint)
{
    if (!IsCharacter(codePoint))
        codePoint = ReplacementCharacter;
    const int following = codePoint < 0x80 ? 0 : codePoint < 0x800 ? 1 : codePoint < 0x10000 ? 2 : 3;
    constexpr unsigned Lead[] = {0, 0xc0, 0xe0, 0xf0};
    // The lead takes the topmost bits and the loop adds six at a time, highest first: 0x20ac
    // becomes E2 82 AC.
    text += char(Lead[following] | codePoint >> (6 * following));
    for (int i = following - 1; i >= 0; --i)
        text += char(0x80 | (codePoint >> (6 * i) & 0x3f));
}

} // namespace mahjong
