/*
 * Wraps ICU's regular expressions for UTF-8 text. A pattern is compiled once, in the constructor,
 * and shared by the copies of a `Regex`; each search makes its own matcher, so it leaves no state
 * behind. `Match`, `Matches` and `Replace` all go through `Find`, which copies the groups out of
 * the text.
 */
#include "foundation/util/Regex.h"

#include "core/Format.h"

#include <unicode/regex.h>

#include <limits>
#include <stdexcept>

namespace mahjong {

namespace {

// Group numbers have one digit, so "$12" is group 1 followed by "2". A number beyond the pattern's
// groups stays as written, and so does a "$" at the very end.
std::string Expand(std::string_view replacement, const RegexMatch& match)
{
    std::string text;
    for (std::size_t i = 0; i < replacement.size(); ++i) {
        const char next = replacement[i] == '$' && i + 1 < replacement.size() ? replacement[i + 1] : '\0';
        const bool isGroup = next >= '0' && next <= '9' && std::size_t(next - '0') < match.groups.size();
        if (isGroup)
            text += match.groups[next - '0'];
        else
            text += replacement[i];
        if (isGroup || next == '$')
            ++i;
    }
    return text;
}

} // namespace

struct Regex::Compiled {
    std::unique_ptr<icu::RegexPattern> pattern;
};

Regex::Regex(std::string_view pattern, RegexOptions options)
{
    const unsigned flags =
        (options.ignoreCase ? UREGEX_CASE_INSENSITIVE : 0) | (options.singleLine ? UREGEX_DOTALL : 0);
    UErrorCode status = U_ZERO_ERROR;
    auto compiled = std::make_shared<Compiled>();
    compiled->pattern.reset(icu::RegexPattern::compile(icu::UnicodeString::fromUTF8(pattern), flags, status));
    if (U_FAILURE(status))
        throw std::invalid_argument(Format("bad regular expression \"{0}\": {1}", pattern, u_errorName(status)));
    m_Compiled = std::move(compiled);
}

std::vector<RegexMatch> Regex::Find(std::string_view text, std::size_t most) const
{
    // Matching the UTF-8 in place makes every position a byte offset.
    UErrorCode status = U_ZERO_ERROR;
    // The `UText` refers to the caller's bytes without copying them. It is declared before the
    // matcher, so it is closed only after the matcher is gone.
    const icu::LocalUTextPointer input(utext_openUTF8(nullptr, text.data(), std::int64_t(text.size()), &status));
    const std::unique_ptr<icu::RegexMatcher> matcher(m_Compiled->pattern->matcher(status));
    std::vector<RegexMatch> matches;
    if (U_FAILURE(status))
        return matches;

    matcher->reset(input.getAlias());
    // An error during the search also makes `find` return false, so the matches found until then
    // are returned.
    while (matches.size() < most && matcher->find(status)) {
        RegexMatch& match = matches.emplace_back();
        for (int group = 0; group <= matcher->groupCount(); ++group) {
            // ICU gives -1 for a group that took no part. Group 0, the whole match, always has a
            // start.
            const int start = matcher->start(group, status);
            match.groups.emplace_back(start < 0 ? "" : text.substr(start, matcher->end(group, status) - start));
        }
        match.index = matcher->start(status);
        match.length = match.groups.front().size();
    }
    return matches;
}

std::optional<RegexMatch> Regex::Match(std::string_view text) const
{
    std::vector<RegexMatch> matches = Find(text, 1);
    return matches.empty() ? std::nullopt : std::optional(std::move(matches.front()));
}

std::vector<RegexMatch> Regex::Matches(std::string_view text) const
{
    return Find(text, std::numeric_limits<std::size_t>::max());
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const
{
    std::string result;
    std::size_t copied = 0;
    // Copies the gap before each match, then the expansion. Replacing digits in "a1b2" by "<$0>"
    // takes "a" and "<1>", moves `copied` to 2, then takes "b" and "<2>".
    for (const RegexMatch& match : Matches(text)) {
        result.append(text.substr(copied, match.index - copied)).append(Expand(replacement, match));
        copied = match.index + match.length;
    }
    return result.append(text.substr(copied));
}

} // namespace mahjong
