/*
 * Turns JSON text into values and back through nlohmann::json, and supplies the non-template half
 * of the typed reader in Json.h. Its checks report a misfit by throwing `JsonError`; in a
 * forgiving read `JsonReading::ReadPart` catches that, passes the reason to a listener such as the
 * one `Logged` builds, and records the part in `UnreadParts`. The names that `MemberName` and
 * `ItemName` build are taken apart again by `RelativeName`, `HoldsWithin` and `LeftOutOf`, so
 * their dots and brackets must change together.
 */
#include "core/Json.h"

#include "core/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace mahjong {
namespace {

/// Copying and writing a value recurse, so depth has to be bounded when it is read.
constexpr int MostDepth = 128;

bool IsTooDeep(std::string_view text)
{
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size() && depth <= MostDepth; ++i) {
        const char c = text[i];
        if (c == '"')
            inString = !inString;
        else if (inString)
            i += c == '\\';
        else
            depth += (c == '[' || c == '{') - (c == ']' || c == '}');
    }
    return depth > MostDepth;
}

} // namespace

Json ParseJson(std::string_view text)
{
    if (IsTooDeep(text))
        throw JsonError("nested too deeply");
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        // The library's own tag means nothing to a reader, and the text it quotes may hold a secret.
        const std::string_view message = error.what();
        const std::string_view reason = message.substr(message.find("] ") + 2);
        // With no "; last read" in the reason, `find` gives `npos` and the whole reason is kept.
        throw JsonError(std::string(reason.substr(0, reason.find("; last read"))));
    }
}

std::optional<Json> TryParseJson(std::string_view text)
{
    if (IsTooDeep(text))
        return std::nullopt;
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded())
        return std::nullopt;
    // The text `null` gives an optional that holds a null value, which differs from the empty one
    // for text that doesn't parse.
    return std::optional<Json>(std::in_place, std::move(json));
}

std::string ToJsonText(const Json& json, int indent)
{
    // By default `dump` throws on bytes that aren't UTF-8; the handler makes writing go on.
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

void to_json(Json& json, const DateTime& record)
{
    json = record.ToIso();
}

void from_json(const Json& json, DateTime& record)
{
    const auto parsed = json.is_string() ? DateTime::Parse(json.get_ref<const std::string&>()) : std::nullopt;
    // Throws before the dereference, so a value that is no date-time leaves `record` as it was.
    detail::RequireKind(parsed.has_value(), "a date-time");
    record = *parsed;
}

std::int64_t detail::ReadInteger(const Json& json)
{
    RequireKind(json.is_number(), "a number");
    if (json.is_number_float()) {
        const double number = json.get<double>();
        // 3.0 passes and 3.5 doesn't. The bound comes first because converting a larger double to
        // an integer is undefined; NaN and infinity fail it too.
        RequireKind(std::abs(number) < 0x1p63 && number == std::trunc(number), "a whole number");
    } else if (json.is_number_unsigned()) {
        RequireKind(std::in_range<std::int64_t>(json.get<std::uint64_t>()), "a smaller number");
    }
    return json.get<std::int64_t>();
}

bool HoldsJson(const Json& json, const Json& part)
{
    if (json.is_object() && part.is_object()) {
        for (const auto& [name, value] : part.items()) {
            const auto found = json.find(name);
            if (found == json.end() || !HoldsJson(*found, value))
                return false;
        }
        return true;
    }
    // Lists must be equally long, so [1, 2] doesn't hold [1], but objects inside them may still
    // have extra members.
    if (json.is_array() && part.is_array())
        return std::equal(json.begin(), json.end(), part.begin(), part.end(), HoldsJson);
    return json == part;
}

JsonReading JsonReading::Logged(std::string record)
{
    return JsonReading([record = std::move(record)](const std::string& part, std::string_view why, Fate fate) {
        // The library's own tag means nothing to a reader.
        if (why.starts_with("[json.exception."))
            why.remove_prefix(std::min(why.size(), why.find("] ") + 2));
        Log::Error(fmt::format("{} is read without {}, which {}: {}", record, part,
                               fate == Fate::LeftOut ? "is left out" : "keeps its default", why));
    });
}

std::string detail::MemberName(std::string_view outer, const char* record, const char* member)
{
    return fmt::format("{}.{}", outer.empty() ? std::string_view(record) : outer, member);
}

std::string detail::ItemName(const std::string& list, std::size_t index)
{
    return fmt::format("{}[{}]", list, index);
}

void detail::RequireKind(bool isRight, const char* kind)
{
    if (!isRight)
        throw JsonError(std::string("expected ") + kind);
}

void detail::RequireInRange(std::int64_t number, const JsonRange& range, std::int64_t max)
{
    if (number < range.min || number > max)
        throw JsonError(fmt::format("expected a number from {} to {}, not {}", range.min, max, number));
    // Steps count from `min`, not from zero: with `min` 1 and `step` 3, 7 passes and 8 doesn't.
    if (range.step > 1 && (number - range.min) % range.step != 0)
        throw JsonError(fmt::format("expected a number from {} in steps of {}, not {}", range.min, range.step, number));
}

std::string JsonReading::RelativeName(const std::string& part)
{
    const std::size_t dot = part.find('.');
    // "TaskData.m_List[1].m_X" becomes "m_List[1].m_X", while "[2].m_X" stays whole, since its
    // first dot follows an item and not a record's name.
    return part.starts_with('[') || dot == std::string::npos ? part : part.substr(dot + 1);
}

const UnreadParts::Part* UnreadParts::Find(std::string_view name) const
{
    const auto found = std::ranges::find(m_Parts, name, &Part::name);
    return found == m_Parts.end() ? nullptr : &*found;
}

bool UnreadParts::HoldsWithin(std::string_view name) const
{
    return std::ranges::any_of(m_Parts, [&](const Part& part) {
        const std::string_view rest = std::string_view(part.name).substr(std::min(name.size(), part.name.size()));
        // What follows the prefix must start a new part: "m_Cur" covers "m_Cur[2]" but not
        // "m_CurDay".
        return part.name.starts_with(name) && (rest.empty() || rest.starts_with('.') || rest.starts_with('['));
    });
}

std::vector<std::pair<std::size_t, UnreadParts::Why>> UnreadParts::LeftOutOf(std::string_view list) const
{
    std::vector<std::pair<std::size_t, Why>> places;
    for (const Part& part : m_Parts) {
        const std::string_view name = part.name;
        if (!name.starts_with(list) || name.size() < list.size() + 3 || name[list.size()] != '[' ||
            !name.ends_with(']'))
            continue;
        const std::string_view digits = name.substr(list.size() + 1, name.size() - list.size() - 2);
        std::size_t place = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), place);
        // Digits must fill the brackets: "m_List[12]" gives 12, while "m_List[1].m_X[2]" leaves
        // "1].m_X[2", where parsing stops early, so a part deeper inside an item isn't taken for
        // the item.
        if (error == std::errc() && end == digits.data() + digits.size())
            places.emplace_back(place, part.why);
    }
    std::ranges::sort(places);
    return places;
}

} // namespace mahjong
