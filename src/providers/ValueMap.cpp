/*
 * Converts between JSON and plain values, and keeps named values in a vector searched from the
 * front. Set is the one way to write by key and keeps keys unique; the list constructor,
 * SetUnlessEmpty and Merge go through it.
 */
#include "providers/ValueMap.h"

#include "core/Json.h"

#include <fmt/format.h>

#include <algorithm>

namespace mahjong {

PlainValue PlainValue::FromJson(const Json& json)
{
    if (json.is_null())
        return {};
    if (json.is_boolean())
        return json.get<bool>();
    if (json.is_string())
        return json.get<std::string>();
    if (json.is_number_float())
        return json.get<double>();
    // An unsigned number above the std::int64_t range would change its value in the cast, so it
    // falls through to the JSON text: 9223372036854775808 becomes a text of those digits.
    const bool isHuge = json.is_number_unsigned() && !std::in_range<std::int64_t>(json.get<std::uint64_t>());
    if (json.is_number() && !isHuge)
        return json.get<std::int64_t>();
    return ToJsonText(json);
}

std::string PlainValue::ToString() const
{
    if (const auto* flag = As<bool>())
        return *flag ? "True" : "False";
    if (const auto* whole = As<std::int64_t>())
        return fmt::to_string(*whole);
    if (const auto* real = As<double>())
        return fmt::to_string(*real);
    // Flag and numbers are ruled out above, so what is not absent must be a text and the pointer
    // is not null.
    return IsAbsent() ? std::string() : *As<std::string>();
}

Json PlainValue::ToJson() const
{
    return std::visit(
        []<class T>(const T& value) {
            if constexpr (std::is_same_v<T, std::monostate>)
                return Json();
            else
                return Json(value);
        },
        m_Value);
}

ValueMap::ValueMap(std::initializer_list<Entry> entries)
{
    m_Entries.reserve(entries.size());
    for (const auto& [key, value] : entries)
        Set(key, value);
}

ValueMap ValueMap::FromJson(const Json& object)
{
    // Appends without Set's search, since the keys of a JSON object are already unique.
    ValueMap map;
    if (object.is_object()) {
        for (const auto& [key, value] : object.items())
            map.m_Entries.emplace_back(key, PlainValue::FromJson(value));
    }
    return map;
}

ValueMap& ValueMap::Set(std::string_view key, PlainValue value)
{
    if (const auto found = std::ranges::find(m_Entries, key, &Entry::first); found != m_Entries.end())
        found->second = std::move(value);
    else
        m_Entries.emplace_back(key, std::move(value));
    return *this;
}

ValueMap& ValueMap::SetUnlessEmpty(std::string_view key, std::string_view text)
{
    return text.empty() ? *this : Set(key, text);
}

ValueMap& ValueMap::Merge(const ValueMap& other)
{
    // Merging {b: 3, c: 4} into {a: 1, b: 2} gives {a: 1, b: 3, c: 4}: b keeps its place, c goes
    // to the end.
    for (const auto& [key, value] : other)
        Set(key, value);
    return *this;
}

void ValueMap::Erase(std::string_view key)
{
    std::erase_if(m_Entries, [key](const Entry& entry) { return entry.first == key; });
}

const PlainValue* ValueMap::Find(std::string_view key) const
{
    const auto found = std::ranges::find(m_Entries, key, &Entry::first);
    // The pointer leads into the vector, so do not keep it across a Set that adds a key or an
    // Erase.
    return found == m_Entries.end() ? nullptr : &found->second;
}

Json ValueMap::ToJson() const
{
    // Starting from an object makes an empty map come out as {} and not as null.
    Json object = Json::object();
    for (const auto& [key, value] : m_Entries)
        object[key] = value.ToJson();
    return object;
}

std::string ValueMap::ToJsonText() const
{
    return mahjong::ToJsonText(ToJson());
}

} // namespace mahjong
