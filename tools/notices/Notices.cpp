#include "Notices.h"
#include "core/Files.h"
#include "core/Strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>
#include <stdexcept>

namespace mahjong::notices {
namespace {

using Paragraph = std::vector<std::string_view>;

// A newline ends a line rather than starting another: "a\n\nb\n" gives "a", "" and "b", with no
// empty line at the end.
std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return lines;
}

// A run of blank lines makes one break, and an empty last paragraph is removed, so each paragraph
// returned has a line and front() is valid. Debian's " ." for an empty line inside a licence isn't
// blank here and doesn't split it.
std::vector<Paragraph> Paragraphs(std::string_view text)
{
    std::vector<Paragraph> paragraphs(1);
    for (const std::string_view line : Lines(text)) {
        if (!Trim(line).empty())
            paragraphs.back().push_back(line);
        else if (!paragraphs.back().empty())
            paragraphs.emplace_back();
    }
    if (paragraphs.back().empty())
        paragraphs.pop_back();
    return paragraphs;
}

bool IsContinuation(std::string_view line)
{
    return line.starts_with(' ') || line.starts_with('\t');
}

// A line without a colon comes back whole, which is why Field looks for the colon itself.
std::string_view NameOf(std::string_view line)
{
    return IsContinuation(line) ? std::string_view() : line.substr(0, line.find(':'));
}

/// The lines of a field, its first line without the name.
std::vector<std::string_view> Field(const Paragraph& paragraph, std::string_view name)
{
    std::vector<std::string_view> lines;
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        if (!EqualsIgnoringCase(NameOf(paragraph[i]), name) || paragraph[i].find(':') == std::string_view::npos)
            continue;
        // Added even when empty, so a caller can tell a field without a value, one empty line,
        // from a missing field, no lines.
        lines.push_back(Trim(paragraph[i].substr(paragraph[i].find(':') + 1)));
        for (++i; i < paragraph.size() && IsContinuation(paragraph[i]); ++i)
            lines.push_back(Trim(paragraph[i]));
        break;
    }
    return lines;
}

std::string Joined(const std::vector<std::string_view>& lines)
{
    return Join(std::vector<std::string>(lines.begin(), lines.end()), " ");
}

bool Has(const Paragraph& paragraph, std::string_view name)
{
    return std::ranges::any_of(paragraph,
                               [&](std::string_view line) { return EqualsIgnoringCase(NameOf(line), name); });
}

/// The licences that a paragraph's "License" field names: the whole expression and each of its terms.
std::set<std::string> LicenceNames(const Paragraph& paragraph)
{
    const auto lines = Field(paragraph, "License");
    if (lines.empty() || lines.front().empty())
        return {};
    // Only the first line names licences; the lines after it hold the licence's text.
    std::string expression(lines.front());
    std::set<std::string> names{expression};
    // "GPL-2 or (MIT and Zlib)" becomes "GPL-2||MIT|Zlib|", which yields GPL-2, MIT and Zlib
    // beside the whole expression. The empty terms come from the brackets and are passed over
    // below.
    for (const char* separator : {" or ", " and ", " OR ", " AND ", ", ", "(", ")"})
        expression = ReplaceAll(expression, separator, "|");
    for (const std::string& term : Split(expression, '|')) {
        if (!Trim(term).empty())
            names.emplace(Trim(term));
    }
    return names;
}

/// A paragraph of files that all lie under debian/: the packaging's own, which the game doesn't carry.
bool IsPackagingOnly(const Paragraph& paragraph)
{
    std::vector<std::string> patterns;
    for (const std::string_view line : Field(paragraph, "Files")) {
        for (std::string& word : Split(ReplaceAll(line, "\t", " "), ' '))
            patterns.push_back(std::move(word));
    }
    return !patterns.empty() &&
           std::ranges::all_of(patterns, [](const std::string& pattern) { return pattern.starts_with("debian/"); });
}

Paragraph WithoutField(const Paragraph& paragraph, std::string_view name)
{
    Paragraph kept;
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        if (!EqualsIgnoringCase(NameOf(paragraph[i]), name)) {
            kept.push_back(paragraph[i]);
            continue;
        }
        // The field's continuation lines go with it; left behind, they would read as part of the
        // field before.
        while (i + 1 < paragraph.size() && IsContinuation(paragraph[i + 1]))
            ++i;
    }
    return kept;
}

// Malformed bytes don't survive the round trip: a lone E9, which is é in Latin-1, can't come back,
// since é in UTF-8 is C3 A9.
bool IsUtf8(std::string_view text)
{
    return EncodeUtf8(DecodeUtf8(text)) == text;
}

// Counts decoded characters, not bytes: "Café" takes five bytes but gets a line of four.
std::string Underlined(std::string_view title, char line)
{
    return fmt::format("{}\n{}\n", title, std::string(DecodeUtf8(title).size(), line));
}

std::string Libraries(std::string_view list)
{
    std::string text;
    for (const std::string_view line : Lines(list)) {
        if (Trim(line).empty() || line.starts_with('#'))
            continue;
        // The space is part of the separator, so "zlib: Zlib" passes and "zlib:Zlib" is turned
        // down.
        const std::size_t colon = line.find(": ");
        if (colon == std::string_view::npos || Trim(line.substr(0, colon)).empty() ||
            Trim(line.substr(colon + 2)).empty())
            throw std::runtime_error(fmt::format("a library's line is not \"Library: licence\": {}", line));
        fmt::format_to(std::back_inserter(text), "{}\n", Trim(line));
    }
    if (text.empty())
        throw std::runtime_error("the list of libraries is empty");
    return text;
}

} // namespace

std::vector<Work> ParseWorks(std::span<const std::string> entries)
{
    std::vector<Work> works;
    for (const std::string& entry : entries) {
        const std::vector<std::string> parts = Split(entry, '|');
        // Past this check parts[0] to parts[3] exist. Counting the bars as well keeps it from
        // resting on how Split treats empty parts.
        if (parts.size() != 4 || std::ranges::count(entry, '|') != 3)
            throw std::runtime_error(fmt::format("a work is not TITLE|PACKAGE|COPYRIGHT|ITEM: {}", entry));
        // "T|p|c|a" followed by "T|p|c|b" gives one work with the items a and b; a second
        // "T|p|c|a" adds nothing.
        const auto same = std::ranges::find(works, parts[1], &Work::package);
        if (same == works.end()) {
            works.push_back({parts[0], parts[1], parts[2], {parts[3]}});
        } else if (same->title != parts[0] || same->copyright != parts[2]) {
            throw std::runtime_error(fmt::format("the package {} is given two titles or copyright files", parts[1]));
        } else if (std::ranges::find(same->items, parts[3]) == same->items.end()) {
            same->items.push_back(parts[3]);
        }
    }
    return works;
}

std::string InstalledPart(std::string_view copyright)
{
    const std::vector<Paragraph> paragraphs = Paragraphs(copyright);
    const bool isMachineReadable =
        !paragraphs.empty() &&
        Joined(Field(paragraphs.front(), "Format")).find("copyright-format") != std::string::npos;

    // Filled in a pass of its own, because whether a licence's paragraph stays depends on all the
    // Files paragraphs, including those further down.
    std::set<std::string> namedByKept;
    std::set<std::string> namedByDropped;
    if (isMachineReadable) {
        for (const Paragraph& paragraph : paragraphs) {
            if (Has(paragraph, "Files"))
                (IsPackagingOnly(paragraph) ? namedByDropped : namedByKept).merge(LicenceNames(paragraph));
        }
    }

    std::string text;
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        Paragraph paragraph = paragraphs[i];
        if (isMachineReadable && i == 0) {
            // Only this field of the header goes; its other lines stay in the notice.
            paragraph = WithoutField(paragraph, "Files-Excluded");
        } else if (isMachineReadable && Has(paragraph, "Files")) {
            // This branch comes before the one for licences because a Files paragraph usually has
            // a License field too, but is judged by its patterns.
            if (IsPackagingOnly(paragraph))
                continue;
        } else if (isMachineReadable && !paragraph.empty() &&
                   EqualsIgnoringCase(NameOf(paragraph.front()), "License")) {
            // A licence that only the packaging's paragraphs name; one that nothing names is kept, to be safe.
            const std::set<std::string> names = LicenceNames(paragraph);
            const auto namedBy = [&](const std::set<std::string>& set) {
                return std::ranges::any_of(names, [&](const std::string& name) { return set.contains(name); });
            };
            if (!names.empty() && namedBy(namedByDropped) && !namedBy(namedByKept))
                continue;
        }
        // Put before a paragraph rather than after it, so that skipped ones leave no double gap
        // and the text doesn't end in a blank line.
        if (!text.empty())
            text += '\n';
        for (const std::string_view line : paragraph)
            fmt::format_to(std::back_inserter(text), "{}\n", line);
    }
    return text;
}

std::string Gather(const std::vector<Work>& works, std::string_view libraries)
{
    const std::string librariesTitle = "The libraries that the game links";
    std::string text = Underlined("Licences of what the game carries from others", '=');
    text +=
        "\nThe game holds the works below, or what was made from them. Each work's section says where, then gives\n"
        "the work's copyright notice and licence as the copyright file of its Debian package states them, less the\n"
        "paragraphs on the packaging alone. The last section names the libraries that the game's program links,\n"
        "each with its licence.\n\n";
    for (std::size_t i = 0; i < works.size(); ++i)
        fmt::format_to(std::back_inserter(text), "{}. {}\n", i + 1, works[i].title);
    // The libraries come after the last work, as number 4 when there are three; the heading
    // further down must use the same sum.
    fmt::format_to(std::back_inserter(text), "{}. {}\n", works.size() + 1, librariesTitle);

    for (std::size_t i = 0; i < works.size(); ++i) {
        const Work& work = works[i];
        const std::optional<std::string> copyright = ReadFile(work.copyright);
        if (!copyright)
            throw std::runtime_error(fmt::format("the copyright file of {}, {}, can't be read: is {} installed?",
                                                 work.package, work.copyright.string(), work.package));
        // The notices are joined into one text, where a single file in another encoding would
        // spoil the whole.
        if (!IsUtf8(*copyright))
            throw std::runtime_error(fmt::format("the copyright file of {} is not UTF-8", work.package));
        const std::string notice = InstalledPart(*copyright);
        if (Trim(notice).empty())
            throw std::runtime_error(fmt::format("the copyright file of {} is empty", work.package));

        // The number is put in before underlining, so that the line spans it too: "1. Lato" gets
        // seven dashes.
        text += "\n\n" + Underlined(fmt::format("{}. {}", i + 1, work.title), '-');
        fmt::format_to(std::back_inserter(text),
                       "\nIn the game: {}\nFrom the copyright file of the Debian package {}:\n\n{}",
                       Join(work.items, "; "), work.package, notice);
    }

    text += "\n\n" + Underlined(fmt::format("{}. {}", works.size() + 1, librariesTitle), '-');
    text += "\nThe licences are named by their SPDX identifiers; the packages of the libraries hold their texts.\n\n";
    // A malformed line throws even at this late point, and the text gathered so far is dropped
    // with it.
    text += Libraries(libraries);
    return text;
}

} // namespace mahjong::notices
