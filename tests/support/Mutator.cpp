/*
 * Spoils text and JSON records with changes drawn from one seeded `Random`. `MutateBytes` repeats
 * `ChangeBytes`, and `MutateJson` repeats `ChangeMember`, which hands strings back to
 * `MutateBytes` and so spoils them inside a well-formed record. `MembersOf` shares its walk
 * through a record with `ChangeMember`, but leaves nothing to chance.
 */
#include "support/Mutator.h"

#include <gmock/gmock.h>

#include <limits>

namespace mahjong {
namespace {

using Pointer = Json::json_pointer;

// clang-format off
constexpr std::string_view Fragments[] = {
    "\"", "\\", "{", "}", "[", "]", ",", ":", " ", "\t", "\r\n", {"\0", 1}, "/", "|", "%s", "{0}",
    "-", ".", "0", "2147483647", "99999999999", "1e38", "1e999", "1e-45", "nan", "inf", "null",
    "<", ">", "=", "<b>", "</b>", "</size>", "</color>", "<size=", "<color=#", "<a i=", "</a>",
    "\x80", "\xff", "\xc0\xaf", "\xe4\xb8", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\\ud800",
    "\u0301", "\u200d", "\u202e", "\ufeff", "\u9ebb", "\u0645\u0627", "\U0001f004"};
// clang-format on

void CollectMembers(const Json& json, const Pointer& path, bool takesAllItems, std::vector<Pointer>& members)
{
    if (!json.is_structured())
        return;
    std::size_t index = 0;
    for (const auto& [name, value] : json.items()) {
        // Of a list of five, items 0 and 4 are taken; a single item is taken once. Members of
        // objects are all taken. The root itself is not listed, so every path found has a parent.
        if (takesAllItems || json.is_object() || index == 0 || index + 1 == json.size()) {
            members.push_back(path / name);
            CollectMembers(value, path / name, takesAllItems, members);
        }
        ++index;
    }
}

} // namespace

const std::vector<Json>& ExtremeValues()
{
    // The offsets push both dates over the edge in UTC: the first becomes 13:59:59 on the first
    // day of year 10000, the second falls before year 1.
    static const std::vector<Json> values{std::numeric_limits<int>::max(),
                                          std::numeric_limits<int>::min(),
                                          std::numeric_limits<std::int64_t>::max(),
                                          std::numeric_limits<std::int64_t>::min(),
                                          1'000'000'000,
                                          0,
                                          -1,
                                          "9999-12-31T23:59:59-14:00",
                                          "0001-01-01T00:00:00+14:00",
                                          1.7e308,
                                          0.5,
                                          "",
                                          "a\r\nX-Smuggled: {0} %s <b>",
                                          std::string(20'000, 'W'),
                                          true,
                                          nullptr,
                                          Json::array(),
                                          Json::object()};
    return values;
}

std::vector<Pointer> MembersOf(const Json& record)
{
    std::vector<Pointer> members;
    CollectMembers(record, Pointer(), false, members);
    return members;
}

void ForgiveRefusedRecords(CapturedLog& log)
{
    const auto refusal = testing::ContainsRegex("json.exception.type_error|expected an? |parse error|nested|overflow");
    // An empty log passes. A failure here doesn't end the function, so the log is cleared either
    // way.
    EXPECT_THAT(log.Lines(LogType::Exception), testing::Each(refusal));
    log.Clear();
}

std::string Mutator::MutateBytes(std::string text)
{
    for (int changes = m_Random.Range(1, 5); changes > 0; --changes)
        ChangeBytes(text);
    return text;
}

void Mutator::ChangeBytes(std::string& text)
{
    // May equal the size, which the string calls below accept as the end; one more would throw. In
    // an empty text it is 0.
    const auto at = std::size_t(m_Random.Range(0, int(text.size()) + 1));
    const auto length = std::size_t(m_Random.Range(1, 12));
    // Three of the six values reach `default`, so half of the changes put in a fragment.
    switch (m_Random.Range(0, 6)) {
    case 0:
        // At the end of the text there is nothing to replace, and the byte is appended.
        text.replace(at, 1, 1, char(m_Random.Next()));
        break;
    case 1:
        // One cut in five takes all the rest, as when a file breaks off.
        text.erase(at, m_Random.Chance(0.2f) ? text.npos : length);
        break;
    case 2:
        // 200 copies of a "[" make deep nesting. A pass adds at most 11 bytes, so the text grows
        // by 2,200 at most.
        for (int copies = m_Random.Chance(0.2f) ? 200 : 1; copies > 0; --copies)
            text.insert(at, text.substr(at, length));
        break;
    default:
        // The fragments carry their own length, so the zero byte goes in as well.
        text.insert(at, m_Random.Pick(Fragments));
    }
}

std::string Mutator::MutateJson(Json json)
{
    if (m_Random.Chance(0.15f))
        return MutateBytes(ToJsonText(json));
    for (int changes = m_Random.Range(1, 4); changes > 0; --changes)
        ChangeMember(json);
    return ToJsonText(json);
}

void Mutator::ChangeMember(Json& json)
{
    std::vector<Pointer> members;
    // Gathered anew for each change, since the one before may have removed or added paths.
    CollectMembers(json, Pointer(), m_Random.Chance(0.5f), members);
    if (members.empty())
        return;
    const Pointer path = m_Random.Pick(members);
    Json& parent = json[path.parent_pointer()];
    Json& value = json[path];

    // 0 removes the member and 1 repeats a list's item. In an object, 1 joins 2 to 5, which alter
    // a number, string or boolean within its type. Null, lists and objects have no such change and
    // get an extreme value, as all do from 6 up. The repeated item is copied first, because a
    // growing list may move what `value` refers to.
    const int choice = m_Random.Range(0, 10);
    if (choice == 0 && parent.is_array())
        parent.erase(std::stoul(path.back()));
    else if (choice == 0)
        parent.erase(path.back());
    else if (choice == 1 && parent.is_array())
        parent.push_back(Json(value));
    else if (choice < 6 && value.is_number())
        value = m_Random.Chance(0.8f) ? m_Random.Range(-3, 40) : m_Random.Range(-10'000, 10'000);
    else if (choice < 6 && value.is_string())
        value = MutateBytes(value.get<std::string>());
    else if (choice < 6 && value.is_boolean())
        value = !value.get<bool>();
    else
        value = m_Random.Pick(ExtremeValues());
}

} // namespace mahjong
