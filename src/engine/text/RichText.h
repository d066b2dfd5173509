/// Reads a label's mark-up: <b>, <i>, <size=48> and <color=#rrggbb>, each with its closing tag. Anything else between
/// angle brackets is ordinary text, and a tag that is never closed holds to the end.
#pragma once

#include "core/Math.h"

#include <optional>
#include <string_view>
#include <vector>

namespace mahjong {

/// What the mark-up says about a character; the label's own settings hold where it says nothing.
struct MarkupStyle {
    std::optional<float> size;
    std::optional<Color> color;
    bool bold = false;
    bool italic = false;

    bool operator==(const MarkupStyle&) const = default;
};

struct StyledCharacter {
    char32_t code = 0;
    std::size_t offset = 0; ///< Of its first byte in the source text.
    MarkupStyle style;
};

/// The characters to show. Without `readTags` that is all of them, unstyled.
std::vector<StyledCharacter> ReadRichText(std::string_view text, bool readTags);

} // namespace mahjong
