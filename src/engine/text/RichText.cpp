/*
 * Splits a text into code points, each with its byte offset and the style in force there. At each
 * "<" the reader looks for a tag; one that OpenTags accepts changes the open styles and is
 * skipped, and otherwise the "<" is shown and reading goes on right behind it.
 */
#include "engine/text/RichText.h"

#include "core/Strings.h"

namespace mahjong {

namespace {

// Counted in bytes after the "<", with the ">" among them, so a tag's inside has at most 31.
constexpr std::size_t LongestTag = 32;
constexpr float LargestSize = 1000;

/// The tags that are open, innermost last.
class OpenTags {
public:
    /// Takes what stands between "<" and ">". False when it is no tag, or closes one that is not open.
    bool Apply(std::string_view tag)
    {
        const std::size_t equals = tag.find('=');
        const std::string name = ToLower(tag.substr(0, equals));
        if (equals != std::string_view::npos)
            return Open(name, Unquoted(tag.substr(equals + 1)));
        // Depths are counted, so in "<b><b>x</b>y</b>" the y is still bold. The comparison holds
        // after any increment; the line is there to count and to accept the tag.
        if (name == "b" || name == "i")
            return ++(name == "b" ? m_Bold : m_Italic) > 0;
        if (name == "/b" || name == "/i") {
            int& depth = name == "/b" ? m_Bold : m_Italic;
            return depth > 0 && depth--;
        }
        return (name == "/size" && Close(m_Sizes)) || (name == "/color" && Close(m_Colors));
    }

    MarkupStyle Style() const { return {Innermost(m_Sizes), Innermost(m_Colors), m_Bold > 0, m_Italic > 0}; }

private:
    /// A value that can't be read keeps the surrounding one, so that its closing tag still pairs up.
    bool Open(const std::string& name, std::string_view value)
    {
        if (name == "size") {
            const auto size = ParseNumber<float>(value);
            // Inside a size of 48, "size=2000" pushes 48 again; outside any size it pushes an
            // empty value, which leaves the label's own size.
            m_Sizes.push_back(size && *size > 0 && *size <= LargestSize ? size : Innermost(m_Sizes));
        } else if (name == "color") {
            auto color = Color::Parse(value);
            // Second try for a value written without its "#".
            if (!color)
                color = Color::Parse("#" + std::string(value));
            m_Colors.push_back(color ? color : Innermost(m_Colors));
        }
        return name == "size" || name == "color";
    }

    static std::string_view Unquoted(std::string_view value)
    {
        // The length check keeps a lone quote from counting as both ends.
        const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
        return quoted ? value.substr(1, value.size() - 2) : value;
    }

    template <class T>
    static bool Close(std::vector<T>& open)
    {
        if (open.empty())
            return false;
        open.pop_back();
        return true;
    }

    template <class T>
    static T Innermost(const std::vector<T>& open)
    {
        return open.empty() ? T() : open.back();
    }

    std::vector<std::optional<float>> m_Sizes;
    std::vector<std::optional<Color>> m_Colors;
    int m_Bold = 0;
    int m_Italic = 0;
};

} // namespace

std::vector<StyledCharacter> ReadRichText(std::string_view text, bool readTags)
{
    std::vector<StyledCharacter> characters;
    characters.reserve(text.size());
    OpenTags tags;
    MarkupStyle style;
    for (std::size_t offset = 0; offset < text.size();) {
        if (readTags && text[offset] == '<') {
            const std::string_view rest = text.substr(offset + 1, LongestTag);
            const std::size_t length = rest.find_first_of("<>");
            // A second "<" before any ">" ends the attempt, so in "a < b <i>" only the last one
            // opens a tag. Apply comes last because it changes the open tags.
            if (length != std::string_view::npos && rest[length] == '>' && tags.Apply(rest.substr(0, length))) {
                style = tags.Style();
                // The two brackets count as well: "<b>" has length 1 and moves on by 3.
                offset += length + 2;
                continue;
            }
        }
        // Kept beforehand, as NextCodePoint moves the offset on.
        const std::size_t start = offset;
        characters.push_back({NextCodePoint(text, offset), start, style});
    }
    return characters;
}

} // namespace mahjong
