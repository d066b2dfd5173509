/// Regular expressions over UTF-8 text, with Unicode categories (`\p{L}`) and named groups.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mahjong {

struct RegexOptions {
    bool ignoreCase = false;
    bool singleLine = false; ///< "." matches a line break too.
};

struct RegexMatch {
    std::size_t index = 0;           ///< In bytes from the start of the text.
    std::size_t length = 0;          ///< In bytes.
    std::vector<std::string> groups; ///< The whole match, then each group; empty where one took no part.
};

/// Immutable and cheap to copy, so one may be kept as a constant.
class Regex {
public:
    /// Throws `std::invalid_argument` for a malformed pattern.
    explicit Regex(std::string_view pattern, RegexOptions options = {});

    /// Whether it matches anywhere in the text.
    bool IsMatch(std::string_view text) const { return Match(text).has_value(); }
    std::optional<RegexMatch> Match(std::string_view text) const;
    std::vector<RegexMatch> Matches(std::string_view text) const;

    /// Replaces every match. In the replacement "$1" stands for a group and "$$" for a dollar sign.
    std::string Replace(std::string_view text, std::string_view replacement) const;

private:
    struct Compiled;

    std::vector<RegexMatch> Find(std::string_view text, std::size_t most) const;

    std::shared_ptr<const Compiled> m_Compiled;
};

} // namespace mahjong
