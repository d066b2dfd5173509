/*
 * Turns JSON text into nested `Value`s by recursive descent: `parseValue` peeks at the next token
 * and hands over to the parser for that kind, which reads on from the one shared position. A
 * broken rule throws `Malformed`, which `jsonDecode` turns into an empty value and an error index.
 * That index and a copy of the text are kept per thread, so the error queries answer for the
 * calling thread's latest decode. The typed entry points at the end also refuse a document whose
 * top level is not the container they want.
 */
#include "foundation/util/PlainJson.h"

#include "core/Strings.h"

#include <algorithm>
#include <charconv>

namespace mahjong::PlainJson {
namespace {

// -1 means that the latest decode succeeded, or that there has been none yet.
thread_local int lastErrorIndex = -1;
thread_local std::string lastDecode;

enum Token {
    TOKEN_NONE,
    TOKEN_CURLY_OPEN,
    TOKEN_CURLY_CLOSE,
    TOKEN_SQUARED_OPEN,
    TOKEN_SQUARED_CLOSE,
    TOKEN_COLON,
    TOKEN_COMMA,
    TOKEN_STRING,
    TOKEN_NUMBER,
    TOKEN_TRUE,
    TOKEN_FALSE,
    TOKEN_NULL,
};

struct Malformed {};

/// Throws `Malformed`, with `Position()` left at the fault.
class Reader {
public:
    explicit Reader(std::string_view text) : m_Text(text) {}

    std::size_t Position() const { return m_Position; }

    // Strings, numbers and brackets are only peeked at here, so their parsers still find their own
    // start. Numbers come out as `double`, however they are spelled, and null as an empty value.
    Value parseValue(int depth)
    {
        switch (lookAhead()) {
        case TOKEN_STRING:
            return parseString();
        case TOKEN_NUMBER:
            return parseNumber();
        case TOKEN_CURLY_OPEN:
            return parseObject(depth + 1);
        case TOKEN_SQUARED_OPEN:
            return parseArray(depth + 1);
        case TOKEN_TRUE:
        case TOKEN_FALSE:
            return nextToken() == TOKEN_TRUE;
        default:
            Expect(TOKEN_NULL);
            return {};
        }
    }

private:
    Table parseObject(int depth)
    {
        // Checked before the bracket is consumed, so the error index points at the bracket that
        // nests too deep. The limit also bounds the recursion, and with it the use of the call
        // stack.
        Require(depth <= MostDepth);
        Table table;
        for (nextToken(); HasItemBefore(TOKEN_CURLY_CLOSE);) {
            const std::string key = parseString();
            Expect(TOKEN_COLON);
            table[key] = parseValue(depth);
        }
        return table;
    }

    List parseArray(int depth)
    {
        Require(depth <= MostDepth);
        List list;
        for (nextToken(); HasItemBefore(TOKEN_SQUARED_CLOSE);)
            list.push_back(parseValue(depth));
        return list;
    }

    /// Skips commas. False, past the closing token, at the container's end.
    bool HasItemBefore(Token closing)
    {
        // Runs of commas collapse, so `[1,,2,]` gives 1 and 2. At the end of the text the result
        // is still true, and the item's parser then throws.
        while (Accept(TOKEN_COMMA)) {
        }
        return !Accept(closing);
    }

    std::string parseString()
    {
        Expect(TOKEN_STRING);
        std::string text;
        for (char c = NextChar(); c != '"'; c = NextChar()) {
            if (c != '\\') {
                text += c;
                continue;
            }
            // An escape outside the list adds nothing. The two literals run in parallel: `n` is
            // found at 5, where the second one holds the line feed.
            const char escape = NextChar();
            if (escape == 'u')
                AppendUtf8(text, ParseCodePoint());
            else if (const auto known = std::string_view("\"/\\bfnrt").find(escape); known != std::string_view::npos)
                text += "\"/\\\b\f\n\r\t"[known];
        }
        return text;
    }

    char32_t ParseCodePoint()
    {
        const char32_t first = ParseCodeUnit();
        const std::size_t afterFirst = m_Position;
        if (first >> 10 == 0xd800 >> 10 && Rest().starts_with("\\u")) {
            m_Position += 2;
            if (const char32_t second = ParseCodeUnit(); second >> 10 == 0xdc00 >> 10)
                return 0x10000 + ((first & 0x3ff) << 10 | (second & 0x3ff));
            // The second escape was no low surrogate, so step back and let `parseString` read it
            // as a character of its own.
            m_Position = afterFirst;
        }
        return first;
    }

    char32_t ParseCodeUnit()
    {
        const std::string_view digits = Rest().substr(0, 4);
        unsigned unit = 0;
        // `from_chars` stops at the first character that is no hex digit, so fewer than four
        // digits fail here, with the position still at the first.
        Require(digits.size() == 4 && std::from_chars(digits.begin(), digits.end(), unit, 16).ptr == digits.end());
        m_Position += digits.size();
        return unit;
    }

    double parseNumber()
    {
        // The run is a rough cut, since `1-2` would fit it too; the conversion below decides.
        const std::size_t end = getLastIndexOfNumber() + 1;
        const auto number = ParseNumber<double>(m_Text.substr(m_Position, end - m_Position));
        Require(number.has_value());
        m_Position = end;
        return *number;
    }

    std::size_t getLastIndexOfNumber() const { return EndOfRun("0123456789+-.eE") - 1; }
    void eatWhitespace() { m_Position = EndOfRun(" \t\n\r"); }

    Token lookAhead()
    {
        eatWhitespace();
        // The copy takes the step, so this reader itself moves past whitespace only.
        return Reader(*this).nextToken();
    }

    Token nextToken()
    {
        static constexpr std::pair<std::string_view, Token> Spellings[] = {
            {"{", TOKEN_CURLY_OPEN}, {"}", TOKEN_CURLY_CLOSE}, {"[", TOKEN_SQUARED_OPEN}, {"]", TOKEN_SQUARED_CLOSE},
            {":", TOKEN_COLON},      {",", TOKEN_COMMA},       {"\"", TOKEN_STRING},      {"false", TOKEN_FALSE},
            {"true", TOKEN_TRUE},    {"null", TOKEN_NULL}};
        eatWhitespace();
        for (const auto& [spelling, token] : Spellings) {
            if (Rest().starts_with(spelling)) {
                m_Position += spelling.size();
                return token;
            }
        }
        // A number is recognised by its first character and left unread, unlike the other tokens,
        // so that `parseNumber` can take it whole. The end of the text gives `TOKEN_NONE`.
        return EndOfRun("-0123456789") > m_Position ? TOKEN_NUMBER : TOKEN_NONE;
    }

    bool Accept(Token token) { return lookAhead() == token && nextToken() == token; }
    void Expect(Token token) { Require(Accept(token)); }

    char NextChar()
    {
        Require(!Rest().empty());
        return m_Text[m_Position++];
    }

    static void Require(bool condition)
    {
        if (!condition)
            throw Malformed();
    }

    std::string_view Rest() const { return m_Text.substr(m_Position); }
    std::size_t EndOfRun(std::string_view of) const
    {
        return std::min(m_Text.find_first_not_of(of, m_Position), m_Text.size());
    }

    std::string_view m_Text;
    std::size_t m_Position = 0;
};

template <class Container>
std::optional<Container> DecodeAs(std::string_view text)
{
    Value value = jsonDecode(text);
    // Null after a failed decode and for a valid document of another kind; `lastDecodeSuccessful`
    // tells the two apart.
    auto* container = std::any_cast<Container>(&value);
    return container ? std::optional<Container>(std::in_place, std::move(*container)) : std::nullopt;
}

} // namespace

Value jsonDecode(std::string_view text)
{
    lastDecode = text;
    lastErrorIndex = -1;
    // Declared outside the `try`, so that the handler can still ask where reading stopped.
    Reader reader(text);
    try {
        return reader.parseValue(0);
    } catch (const Malformed&) {
        lastErrorIndex = int(reader.Position());
        return {};
    }
}

bool lastDecodeSuccessful()
{
    return lastErrorIndex == -1;
}

int getLastErrorIndex()
{
    return lastErrorIndex;
}

std::string getLastErrorSnippet()
{
    constexpr int Before = 5;
    constexpr int After = 15;
    const int first = std::max(lastErrorIndex - Before, 0);
    // An error at 12 takes 21 characters from 7 on, and one at 2 takes 18 from the start; `substr`
    // shortens the piece where the text ends.
    return lastDecodeSuccessful() ? "" : lastDecode.substr(first, lastErrorIndex + After - first + 1);
}

} // namespace mahjong::PlainJson

namespace mahjong::PlainJsonExtensions {

std::optional<PlainJson::List> arrayListFromJson(std::string_view text)
{
    return PlainJson::DecodeAs<PlainJson::List>(text);
}

std::optional<PlainJson::Table> hashtableFromJson(std::string_view text)
{
    return PlainJson::DecodeAs<PlainJson::Table>(text);
}

} // namespace mahjong::PlainJsonExtensions
