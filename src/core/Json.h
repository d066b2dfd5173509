/// JSON text and records. Reading is strict about what it is given, since the text comes from disks and networks; what
/// the game has stored itself can be read forgivingly, so that a damaged member costs no more than itself.
#pragma once

#include "core/DateTime.h"
#include "core/JsonFwd.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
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
void to_json(Json& json, const DateTime& record);
void from_json(const Json& json, DateTime& record);

namespace detail {

std::int64_t ReadInteger(const Json& json);
void RequireKind(bool isRight, const char* kind);

/// "Record.member" at the top of what is read, and below a part the part's name and the member's: "[2].m_CurCount",
/// "TaskData.m_StageTaskLists[1].m_CurCount".
std::string MemberName(std::string_view outer, const char* record, const char* member);
std::string ItemName(const std::string& list, std::size_t index);

/// Whether `name` is one of the words of `names`, which are parted by blanks.
constexpr bool IsNamedIn(std::string_view names, std::string_view name)
{
    while (!names.empty()) {
        const std::size_t end = std::min(names.find(' '), names.size());
        if (names.substr(0, end) == name)
            return true;
        names.remove_prefix(std::min(end + 1, names.size()));
    }
    return false;
}

/// Whether each of the words of `words` is one of `names`; both are parted by blanks.
constexpr bool AreAllNamedIn(std::string_view names, std::string_view words)
{
    while (!words.empty()) {
        const std::size_t end = std::min(words.find(' '), words.size());
        if (end > 0 && !IsNamedIn(names, words.substr(0, end)))
            return false;
        words.remove_prefix(std::min(end + 1, words.size()));
    }
    return true;
}

} // namespace detail

class JsonReading;

template <class T>
void ReadJson(const Json& json, T& value, JsonReading& reading);

/// How a read treats a part of the value, a record's member or a list's item, that is there but doesn't read. A
/// strict read fails whole. A forgiving one, for what has been stored, names the part to `onUnread` and goes on, so
/// that one damaged member costs a save that member alone: a member keeps the value it had before the read, which is
/// that of a new record when the read starts from one, and a list leaves the item out. Whether what was read still
/// makes sense as a whole is for the record's owner to judge; members that must agree with each other are best read
/// strictly, with `ReadMember`, so that one of them can't change alone.
class JsonReading {
public:
    /// What becomes of a part that doesn't read.
    enum class Fate {
        KeepsItsValue, ///< A member.
        LeftOut,       ///< An item of a list.
    };

    /// Hears the part, named from the top of what is read ("TaskData.m_StageTaskLists[1].m_CurCount", or "[2]" for an
    /// item of the list at the top), why it doesn't read and what becomes of it.
    using Unread = std::function<void(const std::string& part, std::string_view why, Fate fate)>;

    /// Strict.
    JsonReading() = default;
    explicit JsonReading(Unread onUnread) : m_OnUnread(std::move(onUnread)) {}

    /// Forgiving, and logs each part that doesn't read as one of `record`, which names what is read.
    static JsonReading Logged(std::string record);

    /// Whether the part was read; when it wasn't, `value` is as it was, and `fate` says what the caller makes of that.
    /// `namePart` makes the part's name, only when it is needed.
    template <class T, class NamePart>
    bool ReadPart(const Json& json, T& value, const NamePart& namePart, Fate fate = Fate::KeepsItsValue)
    {
        if (!m_OnUnread) {
            ReadJson(json, value, *this);
            return true;
        }
        T read = value;
        std::string outer = std::exchange(m_Part, namePart());
        bool isRead = true;
        try {
            ReadJson(json, read, *this);
            value = std::move(read);
        } catch (const std::exception& error) {
            m_OnUnread(m_Part, error.what(), fate);
            isRead = false;
        }
        m_Part = std::move(outer);
        return isRead;
    }

    /// The member being read, which names the items of a list in it.
    const std::string& Part() const { return m_Part; }

private:
    Unread m_OnUnread;
    std::string m_Part;
};

/// Reads a value of any type that records hold. Unlike `Json::get`, it throws rather than wrap or cut a number. A
/// null text reads as the empty one.
template <class T>
void ReadJson(const Json& json, T& value, JsonReading& reading)
{
    if constexpr (std::is_same_v<T, Json>) {
        value = json;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        ReadJson(json, number, reading);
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
        std::size_t place = 0;
        for (const Json& item : json) {
            typename T::value_type element{};
            if (reading.ReadPart(
                    item, element, [&] { return detail::ItemName(reading.Part(), place); }, JsonReading::Fate::LeftOut))
                value.push_back(std::move(element));
            ++place;
        }
    } else if constexpr (requires { value.has_value(); }) {
        value.reset();
        if (!json.is_null())
            ReadJson(json, value.emplace(), reading);
    } else if constexpr (requires { ReadJsonRecord(json, value, reading); }) {
        ReadJsonRecord(json, value, reading);
    } else {
        json.get_to(value);
    }
}

/// Strictly.
template <class T>
void ReadJson(const Json& json, T& value)
{
    JsonReading strict;
    ReadJson(json, value, strict);
}

namespace detail {

/// Strictly, whatever the read around it; what fails names the member.
template <class T>
void ReadWholeMember(const Json& json, T& value, const char* record, const char* member)
{
    try {
        ReadJson(json, value);
    } catch (const std::exception& error) {
        throw JsonError(MemberName({}, record, member) + ": " + error.what());
    }
}

} // namespace detail

/// Reads what has been stored into `value`, a new record say: a member that doesn't read keeps what `value` held, an
/// item that doesn't read is left out of its list, and the log names each as one of `record`.
template <class T>
void ReadStoredJson(const Json& json, T& value, std::string record)
{
    JsonReading reading = JsonReading::Logged(std::move(record));
    ReadJson(json, value, reading);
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
#define MAHJONG_JSON_READ_MEMBER(member)                                                                               \
    if (const auto value = json.find(#member); value != json.end()) {                                                  \
        if (::mahjong::detail::IsNamedIn(wholeMembers, #member))                                                       \
            ::mahjong::detail::ReadWholeMember(*value, record.member, recordName, #member);                            \
        else                                                                                                           \
            reading.ReadPart(*value, record.member,                                                                    \
                             [&] { return ::mahjong::detail::MemberName(reading.Part(), recordName, #member); });      \
    }
#define MAHJONG_JSON_MEMBER_NAME(member) #member " "

/// Defines a record's JSON form: these members, in this order, under their own names. Reading leaves a member that the
/// text lacks as it is and ignores unknown ones; a forgiving read does the same with one that doesn't read. Goes in
/// one source file, in the record's namespace.
#define MAHJONG_JSON_RECORD(Type, ...) MAHJONG_JSON_RECORD_WHOLE(Type, "", __VA_ARGS__)

/// As `MAHJONG_JSON_RECORD`, for a record some of whose members must agree with each other or with the rest: those
/// named in `whole`, a text of names parted by blanks, read strictly even in a forgiving read. One of them that doesn't
/// read fails the record, which leaves it out of its list or makes it unreadable, rather than change alone. A name in
/// `whole` that is none of the members listed after it, a misspelt one say, fails to compile:
///
///     MAHJONG_JSON_RECORD_WHOLE(OwedChest, "occasion hint", occasion, hints, shuffles) // "hint" is no member
#define MAHJONG_JSON_RECORD_WHOLE(Type, whole, ...)                                                                    \
    [[maybe_unused]] void to_json(::mahjong::Json& json, const Type& record)                                           \
    {                                                                                                                  \
        json = ::mahjong::Json::object();                                                                              \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(MAHJONG_JSON_WRITE_MEMBER, __VA_ARGS__))                              \
    }                                                                                                                  \
    [[maybe_unused]] void ReadJsonRecord(const ::mahjong::Json& json, Type& record, ::mahjong::JsonReading& reading)   \
    {                                                                                                                  \
        static constexpr const char* recordName = #Type;                                                               \
        static constexpr std::string_view wholeMembers = whole;                                                        \
        static_assert(                                                                                                 \
            ::mahjong::detail::AreAllNamedIn(                                                                          \
                NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(MAHJONG_JSON_MEMBER_NAME, __VA_ARGS__)), wholeMembers),       \
            "each name that " #Type " reads whole must be one of its members");                                        \
        ::mahjong::detail::RequireKind(json.is_object(), "an object for " #Type);                                      \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(MAHJONG_JSON_READ_MEMBER, __VA_ARGS__))                               \
    }                                                                                                                  \
    [[maybe_unused]] void from_json(const ::mahjong::Json& json, Type& record)                                         \
    {                                                                                                                  \
        ::mahjong::JsonReading strict;                                                                                 \
        ReadJsonRecord(json, record, strict);                                                                          \
    }
