/*
 * Collects the texts of each language and remembers which source first claimed each key. Add fills
 * both maps: it claims the keys during parsing, then walks the parsed object to compare and store
 * the texts. ToJson reads the texts, while MissingKeys looks only at the claimed keys, so both
 * need the sources added first.
 */
#include "Tables.h"

#include "core/Json.h"

#include <fmt/core.h>

#include <set>

namespace mahjong::texts {
namespace {

/// Whatever stands in braces, as often and in whichever order.
std::set<std::string> Placeholders(const std::string& text)
{
    std::set<std::string> found;
    // The closing brace is left out: "{0} of {1}" gives "{0" and "{1". An unclosed brace takes the
    // rest of the text.
    for (auto open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1))
        found.insert(text.substr(open, text.find('}', open) - open));
    return found;
}

} // namespace

std::vector<std::string> Tables::Add(const std::string& sourceName, std::string_view json)
{
    std::vector<std::string> faults;
    // Keys are claimed while parsing, since the parsed object no longer shows one that came twice.
    const Json source = Json::parse(json, [&](int depth, Json::parse_event_t event, const Json& key) {
        // Depth 1 holds the text keys; "en" and "zh-CN" come at depth 2. emplace keeps the first
        // owner, which can be this same source.
        if (depth == 1 && event == Json::parse_event_t::key) {
            if (const auto [owner, isNew] = m_SourceOfKey.emplace(key, sourceName); !isNew)
                faults.push_back(fmt::format("{} is already in {}", owner->first, owner->second));
        }
        return true;
    });

    for (const auto& [key, translations] : source.items()) {
        const auto placeholders = Placeholders(MemberOr<std::string>(translations, Languages.front(), ""));
        for (const char* language : Languages) {
            const auto text = MemberOr<std::string>(translations, language, "");
            if (text.empty())
                faults.push_back(fmt::format("{} has no text in {}", key, language));
            else if (Placeholders(text) != placeholders)
                faults.push_back(fmt::format("{} has other placeholders in {}", key, language));
            m_TextsOfLanguage[language][key] = text;
        }
    }
    return faults;
}

std::string Tables::ToJson(const std::string& language) const
{
    // at throws if no text was ever added for the language.
    return ToJsonText(m_TextsOfLanguage.at(language), 1) + '\n';
}

std::vector<std::string> Tables::MissingKeys(const std::string& code) const
{
    constexpr std::string_view Opening = "\"k_";
    std::vector<std::string> missing;
    for (auto quote = code.find(Opening); quote != std::string::npos; quote = code.find(Opening, quote + 1)) {
        const auto lineStart = code.rfind('\n', quote) + 1;
        // Only spaces are skipped, so a comment that follows code doesn't count. On the first line
        // rfind's npos plus 1 wraps to 0.
        if (code.compare(code.find_first_not_of(' ', lineStart), 2, "//") == 0)
            continue; // An example in a comment.
        // "k_goal_{0}" stops at the brace and leaves the prefix k_goal_.
        const auto end = code.find_first_of("\"{", quote + 1);
        const std::string key = code.substr(quote + 1, end - quote - 1);
        const bool isPrefix = key.ends_with('_') || (end != std::string::npos && code[end] == '{');
        // Keys are sorted, so if any begins with the prefix, the first one not less than it does:
        // k_goal_ finds k_goal_1.
        const auto nearest = m_SourceOfKey.lower_bound(key);
        if (nearest == m_SourceOfKey.end() || !(isPrefix ? nearest->first.starts_with(key) : nearest->first == key))
            missing.push_back(key);
    }
    return missing;
}

} // namespace mahjong::texts
