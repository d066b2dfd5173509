/// Named values of mixed types, in the order they were added: an event's parameters, or remote configuration's
/// defaults.
#pragma once

#include "core/JsonFwd.h"

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace mahjong {

/// A flag, a whole number, a real number, a text, or absent.
class PlainValue {
public:
    PlainValue() = default;
    PlainValue(bool flag) : m_Value(flag) {}
    PlainValue(std::integral auto number) : m_Value(std::int64_t(number)) {}
    PlainValue(std::floating_point auto number) : m_Value(double(number)) {}
    PlainValue(const char* text) : m_Value(std::string(text)) {}
    PlainValue(std::string_view text) : m_Value(std::string(text)) {}
    PlainValue(std::string text) : m_Value(std::move(text)) {}

    /// A scalar as it is; a list or an object as its JSON text.
    static PlainValue FromJson(const Json& json);

    bool IsAbsent() const { return m_Value.index() == 0; }

    /// Null unless the value is a `T`: `bool`, `std::int64_t`, `double` or `std::string`.
    template <class T>
    const T* As() const
    {
        return std::get_if<T>(&m_Value);
    }

    /// The same in every locale. Flags are "True" and "False"; an absent value is empty.
    std::string ToString() const;
    Json ToJson() const;

    bool operator==(const PlainValue&) const = default;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string> m_Value;
};

class ValueMap {
public:
    using Entry = std::pair<std::string, PlainValue>;

    ValueMap() = default;
    ValueMap(std::initializer_list<Entry> entries);

    /// The members of a JSON object; empty for anything else.
    static ValueMap FromJson(const Json& object);

    /// A key that is already there keeps its place.
    ValueMap& Set(std::string_view key, PlainValue value);
    ValueMap& SetUnlessEmpty(std::string_view key, std::string_view text);

    /// Sets every entry of `other`.
    ValueMap& Merge(const ValueMap& other);
    void Erase(std::string_view key);

    /// Null when there is no such key.
    const PlainValue* Find(std::string_view key) const;

    Json ToJson() const;
    std::string ToJsonText() const;

    bool empty() const { return m_Entries.empty(); }
    std::size_t size() const { return m_Entries.size(); }
    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }

    bool operator==(const ValueMap&) const = default;

private:
    std::vector<Entry> m_Entries;
};

using TextMap = std::map<std::string, std::string, std::less<>>;

} // namespace mahjong
