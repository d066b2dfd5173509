/// JSON text and records. Reading is strict about what it is given, since the text comes from disks and networks.
#pragma once

#include "core/DateTime.h"
#include "core/JsonFwd.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mahjong {

/// Says why a text is not JSON, or why a value does not fit its record.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws `JsonError`, naming the place, for a text that is malformed or nested absurdly deep.
Json ParseJson(std::string_view text);
std::optional<Json> TryParseJson(std::string_view text);

/// Compact, or indented by that many blanks. Bytes that are not UTF-8 are replaced.
std::string ToJsonText(const Json& json, int indent = -1);

/// Date-times are ISO 8601 text.
MAHJONG_DECLARE_JSON(DateTime);

namespace detail {

std::int64_t ReadInteger(const Json& json);
void RequireKind(bool isRight, const char* kind);

} // namespace detail

/// Reads a value of any type that records hold. Unlike `Json::get`, it throws rather than wrap or cut a number. A
/// null text reads as the empty one.
template <class T>
void ReadJson(const Json& json, T& value)
{
    if constexpr (std::is_same_v<T, Json>) {
        value = json;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        ReadJson(json, number);
        value = T(number);
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        const std::int64_t number = detail::ReadInteger(json);
        detail::RequireKind(std::in_range<T>(number), "a smaller number");
        value = T(number);
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = json.is_null() ? std::string() : json.get<std::string>();
    } else if constexpr (requires { value.emplace_back(); }) {
        detail::RequireKind(json.is_array(), "a list");
        value.clear();
        for (const Json& item : json) {
            typename T::value_type element{};
            ReadJson(item, element);
            value.push_back(std::move(element));
        }
    } else if constexpr (requires { value.has_value(); }) {
        value.reset();
        if (!json.is_null())
            ReadJson(json, value.emplace());
    } else {
        json.get_to(value);
    }
}

/// Reads the member of that name, if the object has one.
template <class T>
void ReadMember(const Json& object, const char* name, T& value)
{
    if (const auto member = object.find(name); member != object.end())
        ReadJson(*member, value);
}

/// The member as a `T`; `fallback` when `object` is no object, lacks the member or holds something else there.
template <class T>
T MemberOr(const Json& object, const char* name, T fallback)
{
    try {
        T value = fallback;
        ReadMember(object, name, value);
        return value;
    } catch (const std::exception&) {
        return fallback;
    }
}

} // namespace mahjong

/// An empty optional is written as null.
template <class T>
struct nlohmann::adl_serializer<std::optional<T>> {
    static void to_json(mahjong::Json& json, const std::optional<T>& value)
    {
        json = value ? mahjong::Json(*value) : mahjong::Json();
    }
    static void from_json(const mahjong::Json& json, std::optional<T>& value) { mahjong::ReadJson(json, value); }
};

#define MAHJONG_JSON_WRITE_MEMBER(member) json[#member] = record.member;
#define MAHJONG_JSON_READ_MEMBER(member) ::mahjong::ReadMember(json, #member, record.member);

/// Defines a record's JSON form: these members, in this order, under their own names. Reading leaves a member that the
/// text lacks as it is and ignores unknown ones. Goes in one source file, in the record's namespace.
#define MAHJONG_JSON_RECORD(Type, ...)                                                                                 \
    [[maybe_unused]] void to_json(::mahjong::Json& json, const Type& record)                                           \
    {                                                                                                                  \
        json = ::mahjong::Json::object();                                                                              \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(MAHJONG_JSON_WRITE_MEMBER, __VA_ARGS__))                              \
    }                                                                                                                  \
    [[maybe_unused]] void from_json(const ::mahjong::Json& json, Type& record)                                         \
    {                                                                                                                  \
        ::mahjong::detail::RequireKind(json.is_object(), "an object for " #Type);                                      \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(MAHJONG_JSON_READ_MEMBER, __VA_ARGS__))                               \
    }
