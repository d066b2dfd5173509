/// JSON text and records. Reading is strict about what it is given, since the text comes from disks and networks; what
/// the game has stored itself can be read forgivingly, so that a damaged member costs no more than itself.
#pragma once

#include "core/DateTime.h"
#include "core/JsonFwd.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <concepts>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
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

/// Whether `json` holds `part`: they are the same value (as `==`), but that an object of `json` may have members that
/// the same object of `part` lacks, and that the order of an object's members doesn't count.
bool HoldsJson(const Json& json, const Json& part);

/// Date-times are ISO 8601 text.
void to_json(Json& json, const DateTime& record);
void from_json(const Json& json, DateTime& record);

class JsonReading;

/// What the game itself writes in a member of a record: a whole number from `min` to `max` (an enum's number, say),
/// in steps of `step`, and in a list each item so, each once when `items` is `Distinct`. A forgiving read takes a value
/// outside its range, or an item that repeats one before it, exactly as one that doesn't read. Declared beside the
/// record's JSON form.
struct JsonRange {
    enum Items { Any, Distinct };

    std::string_view member;
    std::int64_t min = std::numeric_limits<std::int64_t>::min();
    std::int64_t max = std::numeric_limits<std::int64_t>::max();
    Items items = Any;
    /// The values go from `min` in steps of this: a day's seconds for a midnight, say.
    std::int64_t step = 1;
    /// The highest value, when it follows from the record being read or from what its owner handed the read. It is
    /// asked as each value of the member is read, and takes `max`'s place:
    /// - `reading.Record<R>()` is the record of type `R` being read. Its members are read in the order declared, so
    ///   those before this member hold what was read, or, where they didn't read, what they held before: a season's
    ///   level can be bound by the season read before it.
    /// - `reading.Given<G>()` is what the owner handed the read (`JsonReading::Give`): the month that a key names, say,
    ///   for the days of a record that doesn't hold its month.
    /// Each is null where there is none, in a strict read of a text from outside say: the bound then says what holds
    /// without it, the widest that the game writes.
    /// Never the count of a table that may change, less one: a value out of range doesn't read, and a record that
    /// didn't read whole is written back without it, while today's table may lack what the record rightly holds (a
    /// later release's theme, or one of a table passed over for the shipped one). Such a value is kept in the store,
    /// and left unused while the table lacks it.
    std::int64_t (*maxOfRead)(const JsonReading& reading) = nullptr;

    /// The highest value in that read.
    std::int64_t Max(const JsonReading& reading) const;
};

namespace detail {

std::int64_t ReadInteger(const Json& json);
void RequireKind(bool isRight, const char* kind);
void RequireInRange(std::int64_t number, const JsonRange& range, std::int64_t max);

/// One address for each type, which tells a value held by address what it is.
template <class T>
struct TypeTag {
    static constexpr char id = 0;
};

/// A value of any type, held by address with its type.
class AnyRef {
public:
    AnyRef() = default;
    template <class T>
    explicit AnyRef(const T& value) : m_Value(&value), m_Type(&TypeTag<T>::id)
    {
    }

    /// Null when it holds nothing, or something other than a `T`.
    template <class T>
    const T* As() const
    {
        return m_Type == &TypeTag<T>::id ? static_cast<const T*>(m_Value) : nullptr;
    }

private:
    const void* m_Value = nullptr;
    const void* m_Type = nullptr;
};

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

/// The range declared for the member of that name, if any.
template <std::size_t Count>
constexpr const JsonRange* RangeOf(const std::array<JsonRange, Count>& ranges, std::string_view member)
{
    for (const JsonRange& range : ranges) {
        if (range.member == member)
            return &range;
    }
    return nullptr;
}

/// Whether each range names one of `names`, which are parted by blanks.
template <std::size_t Count>
constexpr bool AreAllNamedIn(std::string_view names, const std::array<JsonRange, Count>& ranges)
{
    for (const JsonRange& range : ranges) {
        if (range.member.empty() || range.member.find(' ') != std::string_view::npos || !IsNamedIn(names, range.member))
            return false;
    }
    return true;
}

} // namespace detail

/// A member of a record of type `R`, named by what the compiler checks: `&SignInData::m_CurDay`. One that is no member
/// of `R`'s JSON form, of another record say, or that the form leaves out, fails to compile: the form (defined by
/// `MAHJONG_JSON_RECORD` and its siblings) must come before it in the source file.
template <class R>
class JsonMember {
public:
    template <class M>
    consteval JsonMember(M R::*member) : m_Name(JsonMemberName(member))
    {
    }

    constexpr std::string_view Name() const { return m_Name; }

private:
    std::string_view m_Name;
};

namespace detail {

template <class MemberPointer>
struct MemberOf;
template <class R, class M>
struct MemberOf<M R::*> {
    using Record = R;
    using Type = M;
};

/// The type of an item of the list that the member points to.
template <auto List>
using ItemOf = typename MemberOf<decltype(List)>::Type::value_type;

} // namespace detail

/// The parts of a stored record that didn't read, or that it lacks, named from the top of the record:
/// "m_CurDay", "m_RewardDayLists[2]", "m_BotDataLists[3].m_Score", or "[1]" for an item of a list at the top. This is
/// how a record's owner learns what to take from the other members, asking by member (`UnreadPartsOf`).
class UnreadParts {
public:
    enum class Why {
        Unread,   ///< There, but of another kind, or outside its range.
        Repeated, ///< An item equal to one before it in a list whose items are distinct.
        Missing,  ///< A member that the text lacks.
    };

    struct Part {
        std::string name;
        Why why;
    };

    void Add(std::string name, Why why) { m_Parts.push_back({std::move(name), why}); }

    const std::vector<Part>& Parts() const { return m_Parts; }
    bool IsEmpty() const { return m_Parts.empty(); }

protected:
    const Part* Find(std::string_view name) const;
    bool HoldsWithin(std::string_view name) const;
    std::vector<std::pair<std::size_t, Why>> LeftOutOf(std::string_view list) const;

private:
    std::vector<Part> m_Parts;
};

/// The parts of a stored `R` that didn't read, or that it lacks, asked by member:
/// `unread.Holds(&SignInData::m_CurDay)`, `unread.Holds<&RankData::m_BotDataLists>(3, &RankBotData::m_Score)`.
template <class R>
class UnreadPartsOf : public UnreadParts {
public:
    /// Whether that member didn't read, or is missing.
    bool Holds(JsonMember<R> member) const { return Find(member.Name()) != nullptr; }
    /// Whether that member of the item of the list in that place didn't read, or is missing.
    template <auto List>
    bool Holds(std::size_t place, JsonMember<detail::ItemOf<List>> member) const
    {
        return Find(ItemPart<List>(place) + "." + std::string(member.Name())) != nullptr;
    }
    /// Whether the member, or anything inside it, didn't read, or is missing.
    bool HoldsWithin(JsonMember<R> member) const { return UnreadParts::HoldsWithin(member.Name()); }
    /// Whether the item of the list in that place, or anything inside it, didn't read, or is missing.
    template <auto List>
    bool HoldsWithin(std::size_t place) const
    {
        return UnreadParts::HoldsWithin(ItemPart<List>(place));
    }
    /// The places that the items of the list left out held in the stored list, in order, and why each was.
    std::vector<std::pair<std::size_t, Why>> LeftOutOf(JsonMember<R> list) const
    {
        return UnreadParts::LeftOutOf(list.Name());
    }

private:
    template <auto List>
    static std::string ItemPart(std::size_t place)
    {
        static_assert(std::is_same_v<typename detail::MemberOf<decltype(List)>::Record, R>,
                      "the list must be a member of the record");
        static constexpr JsonMember<R> list = List;
        return std::string(list.Name()) + "[" + std::to_string(place) + "]";
    }
};

class JsonReading;

template <class T>
void ReadJson(const Json& json, T& value, JsonReading& reading);

/// How a read treats a part of the value, a record's member or a list's item, that is there but doesn't read, or holds
/// what is outside its range. A strict read fails whole. A forgiving one, for what has been stored, names the part to
/// `onUnread` and goes on, so that one damaged member costs a save that member alone: a member keeps the value it had
/// before the read, which is that of a new record when the read starts from one, and a list leaves the item out.
/// `Collect` gathers them, and the members that are missing, for the record's owner, which judges whether what was
/// read still makes sense as a whole. Members that must agree with each other are best read strictly, with
/// `MAHJONG_JSON_RECORD_WHOLE`, so that one of them can't change alone.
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

    /// Also gathers into `parts` each part that doesn't read, and each member that is missing.
    JsonReading& Collect(UnreadParts& parts)
    {
        m_Collected = &parts;
        return *this;
    }

    /// Hands the bounds of the read (`JsonRange::maxOfRead`) what they need beyond the record: the month that a
    /// month's key names, say. Held by address, so `given` must outlive the read; a bound asks for it by its type.
    template <class G>
    JsonReading& Give(const G& given)
    {
        m_Given = detail::AnyRef(given);
        return *this;
    }

    /// What the game writes in what is read at the top, a list stored on its own say, as a member's range says it of
    /// the member. Held by address, so `range` must outlive the read.
    JsonReading& Within(const JsonRange& range)
    {
        m_Range = &range;
        return *this;
    }

    /// What the owner handed the read, if it is a `G`.
    template <class G>
    const G* Given() const
    {
        return m_Given.As<G>();
    }

    /// The innermost record being read, if it is an `R`: the members declared before the one being read hold what
    /// was read, or what they held before where they didn't read; the rest hold what they held before.
    template <class R>
    const R* Record() const
    {
        return m_Record.As<R>();
    }

    /// A strict read that hands its bounds what this one does: for members read whole within a forgiving read.
    JsonReading Strictly() const
    {
        JsonReading strict;
        strict.m_Given = m_Given;
        strict.m_Record = m_Record;
        return strict;
    }

    /// Makes `record` the one being read, for as long as it lives.
    class ReadingRecord {
    public:
        template <class R>
        ReadingRecord(JsonReading& reading, const R& record)
            : m_Reading(reading), m_Outer(std::exchange(reading.m_Record, detail::AnyRef(record)))
        {
        }
        ~ReadingRecord() { m_Reading.m_Record = m_Outer; }
        ReadingRecord(const ReadingRecord&) = delete;
        ReadingRecord& operator=(const ReadingRecord&) = delete;

    private:
        JsonReading& m_Reading;
        detail::AnyRef m_Outer;
    };

    /// Reads a record's member, which keeps its value when it doesn't read. `range`, if any, is what the game writes in
    /// it, and holds for the items of a list in it too.
    template <class T, class NamePart>
    bool ReadMemberPart(const Json& json, T& value, const NamePart& namePart, const JsonRange* range)
    {
        const JsonRange* outerRange = std::exchange(m_Range, range);
        const bool isRead = ReadPart(json, value, namePart);
        m_Range = outerRange;
        return isRead;
    }

    /// Whether the part was read; when it wasn't, `value` is as it was, and `fate` says what the caller makes of that.
    /// `namePart` makes the part's name, only when it is needed. `check` may refuse what was read, as `RefuseRepeat`
    /// does. An item of a list is read within the list's range.
    template <class T, class NamePart, class Check = decltype([](const T&) {})>
    bool ReadPart(const Json& json, T& value, const NamePart& namePart, Fate fate = Fate::KeepsItsValue,
                  const Check& check = {})
    {
        if (!m_OnUnread) {
            ReadJson(json, value, *this);
            check(value);
            return true;
        }
        T read = value;
        std::string outer = std::exchange(m_Part, namePart());
        bool isRead = true;
        try {
            ReadJson(json, read, *this);
            check(read);
            value = std::move(read);
        } catch (const std::exception& error) {
            m_OnUnread(m_Part, error.what(), fate);
            if (m_Collected)
                m_Collected->Add(RelativeName(m_Part),
                                 m_Repeated ? UnreadParts::Why::Repeated : UnreadParts::Why::Unread);
            isRead = false;
        }
        m_Repeated = false;
        m_Part = std::move(outer);
        return isRead;
    }

    /// Tells the owner that the member named so is missing from the text.
    template <class NamePart>
    void Missing(const NamePart& namePart)
    {
        if (m_Collected)
            m_Collected->Add(RelativeName(namePart()), UnreadParts::Why::Missing);
    }

    /// The member being read, which names the items of a list in it.
    const std::string& Part() const { return m_Part; }
    /// What the game writes in the member being read; none when it doesn't say.
    const JsonRange* Range() const { return m_Range; }

    /// Throws for an item that repeats one before it, as for one that doesn't read.
    [[noreturn]] void RefuseRepeat()
    {
        m_Repeated = true;
        throw JsonError("a repeat of an item before it");
    }

private:
    /// Without the record's own name at the top.
    static std::string RelativeName(const std::string& part);

    Unread m_OnUnread;
    UnreadParts* m_Collected = nullptr;
    const JsonRange* m_Range = nullptr;
    bool m_Repeated = false;
    std::string m_Part;
    detail::AnyRef m_Given;
    detail::AnyRef m_Record;
};

inline std::int64_t JsonRange::Max(const JsonReading& reading) const
{
    return maxOfRead ? maxOfRead(reading) : max;
}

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
        if (const JsonRange* range = reading.Range())
            detail::RequireInRange(number, *range, range->Max(reading));
        value = T(number);
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = json.is_null() ? std::string() : json.get<std::string>();
    } else if constexpr (requires { value.emplace_back(); }) {
        detail::RequireKind(json.is_array(), "a list");
        value.clear();
        std::size_t place = 0;
        for (const Json& item : json) {
            using Item = typename T::value_type;
            Item element{};
            const auto refuseRepeat = [&](const Item& read) {
                if constexpr (std::equality_comparable<Item>) {
                    const JsonRange* range = reading.Range();
                    if (range && range->items == JsonRange::Distinct &&
                        std::find(value.begin(), value.end(), read) != value.end())
                        reading.RefuseRepeat();
                }
            };
            if (reading.ReadPart(
                    item, element, [&] { return detail::ItemName(reading.Part(), place); }, JsonReading::Fate::LeftOut,
                    refuseRepeat))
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

/// Strictly, whatever the read around it; what fails names the member. Its bounds see what they see in `reading`.
template <class T>
void ReadWholeMember(const Json& json, T& value, const char* record, const char* member, const JsonRange* range,
                     const JsonReading& reading)
{
    try {
        JsonReading strict = reading.Strictly();
        strict.ReadMemberPart(
            json, value, [] { return std::string(); }, range);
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
            ::mahjong::detail::ReadWholeMember(*value, record.member, recordName, #member,                             \
                                               ::mahjong::detail::RangeOf(ranges, #member), reading);                  \
        else                                                                                                           \
            reading.ReadMemberPart(                                                                                    \
                *value, record.member,                                                                                 \
                [&] { return ::mahjong::detail::MemberName(reading.Part(), recordName, #member); },                    \
                ::mahjong::detail::RangeOf(ranges, #member));                                                          \
    } else {                                                                                                           \
        reading.Missing([&] { return ::mahjong::detail::MemberName(reading.Part(), recordName, #member); });           \
    }
#define MAHJONG_JSON_MEMBER_NAME(member) #member " "
#define MAHJONG_JSON_NAME_OF_MEMBER(member)                                                                            \
    if constexpr (std::is_same_v<decltype(&Record::member), decltype(pointer)>) {                                      \
        if (pointer == &Record::member)                                                                                \
            return #member;                                                                                            \
    }

/// No ranges: the members hold whatever their types can.
#define MAHJONG_JSON_NO_RANGES (::std::array<::mahjong::JsonRange, 0>{})

/// Defines a record's JSON form: these members, in this order, under their own names. Reading leaves a member that the
/// text lacks as it is and ignores unknown ones; a forgiving read does the same with one that doesn't read. Goes in
/// one source file, in the record's namespace.
#define MAHJONG_JSON_RECORD(Type, ...) MAHJONG_JSON_RECORD_WHOLE(Type, "", MAHJONG_JSON_NO_RANGES, __VA_ARGS__)

/// As `MAHJONG_JSON_RECORD`, with what the game writes in some of the members: `ranges`, a `std::array` of
/// `JsonRange`. A value outside its range reads as one that doesn't read at all:
///
///     MAHJONG_JSON_RECORD_RANGED(SignInData, std::to_array<JsonRange>({{"m_CurDay", 1, 7}}), m_CurDay, m_LastTime)
#define MAHJONG_JSON_RECORD_RANGED(Type, ranges, ...) MAHJONG_JSON_RECORD_WHOLE(Type, "", ranges, __VA_ARGS__)

/// As `MAHJONG_JSON_RECORD_RANGED`, for a record some of whose members must agree with each other or with the rest:
/// those named in `whole`, a text of names parted by blanks, read strictly even in a forgiving read. One of them that
/// doesn't read, or is outside its range, fails the record, which leaves it out of its list or makes it unreadable,
/// rather than change alone. A name in `whole` or in `ranges` that is none of the members listed after it, a misspelt
/// one say, fails to compile:
///
///     MAHJONG_JSON_RECORD_WHOLE(OwedChest, "occasion hint", MAHJONG_JSON_NO_RANGES, occasion, hints, shuffles)
#define MAHJONG_JSON_RECORD_WHOLE(Type, whole, rangeList, ...)                                                         \
    [[maybe_unused]] void to_json(::mahjong::Json& json, const Type& record)                                           \
    {                                                                                                                  \
        json = ::mahjong::Json::object();                                                                              \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(MAHJONG_JSON_WRITE_MEMBER, __VA_ARGS__))                              \
    }                                                                                                                  \
    [[maybe_unused]] void ReadJsonRecord(const ::mahjong::Json& json, Type& record, ::mahjong::JsonReading& reading)   \
    {                                                                                                                  \
        static constexpr const char* recordName = #Type;                                                               \
        static constexpr std::string_view wholeMembers = whole;                                                        \
        static constexpr auto ranges = rangeList;                                                                      \
        static constexpr std::string_view memberNames =                                                                \
            NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(MAHJONG_JSON_MEMBER_NAME, __VA_ARGS__));                          \
        static_assert(::mahjong::detail::AreAllNamedIn(memberNames, wholeMembers),                                     \
                      "each name that " #Type " reads whole must be one of its members");                              \
        static_assert(::mahjong::detail::AreAllNamedIn(memberNames, ranges),                                           \
                      "each range of " #Type " must name one of its members");                                         \
        ::mahjong::detail::RequireKind(json.is_object(), "an object for " #Type);                                      \
        const ::mahjong::JsonReading::ReadingRecord readingRecord(reading, record);                                    \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(MAHJONG_JSON_READ_MEMBER, __VA_ARGS__))                               \
    }                                                                                                                  \
    [[maybe_unused]] void from_json(const ::mahjong::Json& json, Type& record)                                         \
    {                                                                                                                  \
        ::mahjong::JsonReading strict;                                                                                 \
        ReadJsonRecord(json, record, strict);                                                                          \
    }                                                                                                                  \
    /* The name of a member of the form, for `JsonMember`; one that the form lacks is no constant, and fails. */       \
    template <class M>                                                                                                 \
    [[maybe_unused]] consteval ::std::string_view JsonMemberName(M Type::*pointer)                                     \
    {                                                                                                                  \
        using Record = Type;                                                                                           \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(MAHJONG_JSON_NAME_OF_MEMBER, __VA_ARGS__))                            \
        throw ::mahjong::JsonError("no member of " #Type "'s JSON form");                                              \
    }
