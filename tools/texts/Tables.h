/// The translation tables, gathered from sources of the form {"k_key": {"en": "...", "zh-CN": "..."}}.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace mahjong::texts {

inline constexpr std::array Languages{"en", "zh-CN"};

class Tables {
public:
    /// Adds one source and returns what is wrong with it: a key that is taken, a missing language, or placeholders
    /// that differ between languages. Throws when it is not JSON.
    std::vector<std::string> Add(const std::string& sourceName, std::string_view json);

    /// One language's table, from key to text.
    std::string ToJson(const std::string& language) const;

    /// The "k_" literals of C++ code that have no text. A literal that is completed at run time, "k_goal_" or
    /// "k_goal_{0}", needs some key that begins like it.
    std::vector<std::string> MissingKeys(const std::string& code) const;

private:
    std::map<std::string, std::string> m_SourceOfKey;
    std::map<std::string, std::map<std::string, std::string>> m_TextsOfLanguage;
};

} // namespace mahjong::texts
