/*
 * Writes a `Value` as JSON text in plain ASCII. `serializeValue` finds the type held, `Write`
 * picks the form for it, and containers call back into both for their items, all appending to one
 * string. A value that can't be written makes every step above it return false, and `jsonEncode`
 * then drops the partial text and returns nothing. A writer therefore serves one document.
 */
#include "foundation/util/PlainJson.h"

#include "core/Strings.h"

#include <fmt/format.h>

#include <cmath>
#include <type_traits>
#include <utility>

namespace mahjong::PlainJson {
namespace {

constexpr std::size_t BUILDER_CAPACITY = 2000;

/// Each step appends to the text and says whether it could.
class Writer {
public:
    Writer() { m_Text.reserve(BUILDER_CAPACITY); }

    std::string TakeText() { return std::move(m_Text); }

    bool serializeValue(const Value& value)
    {
        if (!value.has_value())
            return Append("null");
        // Scalars are tried first and don't count towards the depth. A type in neither list fails
        // the whole document.
        return WriteAs<std::string, const char*, char, bool, double, float, int, unsigned, long, unsigned long,
                       long long, unsigned long long, short, unsigned short, signed char, unsigned char>(value) ||
               serializeObjectOrArray(value);
    }

private:
    bool serializeObjectOrArray(const Value& value)
    {
        // The outermost container has depth 1, as in the reader. The early return leaves the count
        // raised, which doesn't matter because the failure ends the whole write.
        if (++m_Depth > MostDepth)
            return false;
        const bool isWritten = WriteAs<Table, TextTable, List, std::vector<std::string>, std::vector<int>,
                                       std::vector<float>, std::vector<double>>(value);
        --m_Depth;
        return isWritten;
    }

    template <class Map>
    bool serializeObject(const Map& table)
    {
        return WriteItems("{", table, "}", [this](const auto& entry) {
            return serializeString(entry.first) && Append(":") && Write(entry.second);
        });
    }

    bool serializeDictionary(const TextTable& table) { return serializeObject(table); }

    template <class Item>
    bool serializeArray(const std::vector<Item>& list)
    {
        return WriteItems("[", list, "]", [this](const Item& item) { return Write(item); });
    }

    bool serializeString(std::string_view text)
    {
        m_Text += '"';
        for (const char32_t c : DecodeUtf8(text)) {
            // The literals run in parallel: a tab is found at 3, where the second one has `t`.
            // Beyond the 16-bit range a character becomes a surrogate pair: 0x1f600 less 0x10000
            // is 0xf600, whose upper bits give 0xd83d, and the low ten bits give 0xde00.
            if (const auto known = std::u32string_view(U"\"\\\b\t\n\f\r").find(c); known != std::u32string_view::npos)
                m_Text.append({'\\', "\"\\btnfr"[known]});
            else if (c >= ' ' && c <= '~')
                m_Text += char(c);
            else if (c <= 0xffff)
                m_Text += fmt::format("\\u{:04x}", unsigned(c));
            else
                m_Text += fmt::format("\\u{:04x}\\u{:04x}", 0xd800 + ((c - 0x10000) >> 10), 0xdc00 + (c & 0x3ff));
        }
        return Append("\"");
    }

    // JSON has no form for infinity or NaN, so these fail. Integers arrive as `double` too, which
    // is exact up to 2^53.
    bool serializeNumber(double number) { return std::isfinite(number) && Append(fmt::to_string(number)); }

    template <class T>
    bool Write(const T& value)
    {
        // The order matters: `bool` and `char` are arithmetic types as well and would come out as
        // numbers, and a null `const char*` must be caught before it is taken for text.
        if constexpr (std::is_same_v<T, Value>)
            return serializeValue(value);
        else if constexpr (std::is_same_v<T, bool>)
            return Append(value ? "true" : "false");
        else if constexpr (std::is_same_v<T, char>)
            return serializeString({&value, 1});
        else if constexpr (std::is_arithmetic_v<T>)
            return serializeNumber(double(value));
        else if constexpr (std::is_same_v<T, const char*>)
            return value ? serializeString(value) : Append("null"); // A text that isn't there.
        else if constexpr (std::is_convertible_v<T, std::string_view>)
            return serializeString(value);
        else if constexpr (std::is_same_v<T, Table>)
            return serializeObject(value);
        else if constexpr (std::is_same_v<T, TextTable>)
            return serializeDictionary(value);
        else
            return serializeArray(value);
    }

    /// False when the value is none of these types.
    template <class... Types>
    bool WriteAs(const Value& value)
    {
        // `typeid` compares exact types, without conversions. The fold stops at the first type
        // that is written; if its write fails, no later type matches, so the result stays false.
        return ((value.type() == typeid(Types) && Write(*std::any_cast<Types>(&value))) || ...);
    }

    bool WriteItems(std::string_view open, const auto& items, std::string_view close, auto write)
    {
        Append(open);
        std::string_view separator;
        for (const auto& item : items) {
            // The separator is empty for the first item and ", " from then on, so an empty
            // container gives just its brackets.
            Append(std::exchange(separator, ", "));
            if (!write(item))
                return false;
        }
        return Append(close);
    }

    bool Append(std::string_view text)
    {
        m_Text += text;
        return true;
    }

    std::string m_Text;
    int m_Depth = 0;
};

} // namespace

std::optional<std::string> jsonEncode(const Value& value)
{
    Writer writer;
    return writer.serializeValue(value) ? std::optional(writer.TakeText()) : std::nullopt;
}

} // namespace mahjong::PlainJson

namespace mahjong::PlainJsonExtensions {

std::optional<std::string> toJson(const PlainJson::Table& table)
{
    return PlainJson::jsonEncode(table);
}

std::optional<std::string> toJson(const PlainJson::List& list)
{
    return PlainJson::jsonEncode(list);
}

} // namespace mahjong::PlainJsonExtensions
