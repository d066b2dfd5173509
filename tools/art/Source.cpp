/*
 * Reads an SVG file, pulls the files that it refers to into one text and makes one drawing for
 * each sprite name. `ReadDrawings` first flattens the file, then takes size, scale, border and
 * names from attributes of the root element, and at last fills the name into the text. Sprites of
 * one file thus share everything but their name and what the placeholders yield.
 */
#include "Source.h"

#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace mahjong::art {
namespace {
namespace fs = std::filesystem;

/// One pixel per screen pixel in a 1440 x 2560 window.
constexpr double DefaultScale = 4.0 / 3.0;

/// The file from its root element on.
std::string ReadSvg(const fs::path& file)
{
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    // A file that can't be opened leaves the text empty, so it fails this search as well. Cutting
    // off what precedes the root, such as an XML declaration, lets the rest be nested in another
    // document.
    const std::size_t root = text.view().find("<svg");
    if (root == std::string::npos)
        throw std::runtime_error(file.string() + " is missing or is not an SVG file");
    return text.str().substr(root);
}

/// Copies each file that `file` refers to into it, once, since the renderer reads nothing outside a file's own folder.
std::string Flatten(const fs::path& file, std::set<fs::path>& included)
{
    // Group 1 is the file of an include instruction, group 2 that of a link. `href="dots.svg#one"`
    // matches up to and including the `#` and becomes `href="#one"`; an include instruction is
    // dropped from its place.
    static const std::regex Reference(R"re(<\?include\s+(\S+?)\s*\?>|href="([^"#]+\.svg)#)re");

    const std::string text = ReadSvg(file);
    std::string body;
    std::string imports;
    auto rest = text.begin();
    for (std::smatch match; std::regex_search(rest, text.end(), match, Reference); rest = match[0].second) {
        const bool isLink = match[2].matched;
        body += match.prefix().str() + (isLink ? "href=\"#" : "");
        const fs::path other = fs::weakly_canonical(file.parent_path() / match[isLink ? 2 : 1].str());
        // Entered before the recursion, so two files that refer to each other don't recurse
        // without end. The set is shared by all levels, which keeps a file reached by two ways
        // from being copied twice.
        if (included.insert(other).second)
            imports += "<defs>" + Flatten(other, included) + "</defs>";
    }
    body.append(rest, text.end());
    // First in the document, so that the including file's style rules win.
    return body.insert(body.find('>') + 1, imports);
}

std::optional<std::string> RootAttribute(const std::string& svg, const std::string& name)
{
    // Looks no further than the first `>`, so attributes of inner elements don't count. The
    // whitespace required before the name keeps `width` from matching inside `stroke-width`.
    const std::string root = svg.substr(0, svg.find('>'));
    std::smatch match;
    if (!std::regex_search(root, match, std::regex("\\s" + name + R"(\s*=\s*["']([^"']*))")))
        return std::nullopt;
    return match[1];
}

template <std::size_t Count>
std::array<double, Count> Numbers(const std::string& svg, const std::string& name, std::optional<double> fallback = {})
{
    std::array<double, Count> numbers{};
    const std::optional<std::string> text = RootAttribute(svg, name);
    // The fallback serves only an absent attribute and fills every number. One that is present but
    // too short, negative or not numeric throws, as does an absent one without a fallback.
    if (!text && fallback) {
        numbers.fill(*fallback);
        return numbers;
    }
    std::istringstream words(text.value_or(""));
    for (double& number : numbers)
        if (!(words >> number) || number < 0)
            throw std::runtime_error("the root element's " + name + " needs " + std::to_string(Count) + " number(s)");
    return numbers;
}

/// "back face_1..3" gives back, face_1, face_2 and face_3.
std::vector<std::string> ExpandNames(const std::string& list)
{
    // The prefix matches as little as it can, so the first number gets all its digits:
    // `face_10..12` splits into `face_`, 10 and 12. A range that runs downwards gives no names.
    static const std::regex Range(R"((.*?)(\d+)\.\.(\d+))");

    std::vector<std::string> names;
    std::istringstream words(list);
    for (std::string word; words >> word;) {
        if (std::smatch range; std::regex_match(word, range, Range))
            for (int i = std::stoi(range[2]); i <= std::stoi(range[3]); ++i)
                names.push_back(range[1].str() + std::to_string(i));
        else
            names.push_back(word);
    }
    return names;
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to)
{
    // Goes on behind the inserted text, so a replacement that contains `from` is not replaced
    // again.
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}
} // namespace

std::vector<Drawing> ReadDrawings(const fs::path& file, std::set<fs::path>& filesRead)
{
    // The file itself counts as included, so a reference back to it adds no second copy.
    std::set<fs::path> included{fs::weakly_canonical(file)};
    const std::string svg = Flatten(file, included);
    filesRead.merge(included);

    Drawing drawing;
    drawing.width = Numbers<1>(svg, "width")[0];
    drawing.height = Numbers<1>(svg, "height")[0];
    drawing.scale = Numbers<1>(svg, "data-scale", DefaultScale)[0];
    drawing.border = Numbers<4>(svg, "data-border", 0.0);

    std::vector<Drawing> drawings;
    for (const std::string& name : ExpandNames(RootAttribute(svg, "data-sprites").value_or(file.stem().string()))) {
        drawing.name = name;
        // For `face_2`, `{name}` becomes `face_2` and `{n}` becomes `2`. Without an underscore
        // `rfind` gives `npos`, which plus 1 wraps to 0, so `{n}` is the whole name.
        drawing.svg = ReplaceAll(ReplaceAll(svg, "{name}", name), "{n}", name.substr(name.rfind('_') + 1));
        drawings.push_back(drawing);
    }
    return drawings;
}
} // namespace mahjong::art
