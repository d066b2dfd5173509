/// Finds places and words in labels.
#pragma once

#include "engine/scene/Pointer.h"
#include "engine/text/Text.h"

#include <string>
#include <string_view>

namespace mahjong {

/// Both give a world position: that of the label's origin when there is no such character or fragment.
namespace TextCalPositionUtil {

/// The middle of a character, counted from 1.
Vec2 GetPosAtText(Text& label, int characterIndex);
/// Halfway between the first and the last character of the fragment's first occurrence.
Vec2 GetPosAtText(Text& label, std::string_view fragment);

} // namespace TextCalPositionUtil

/// Indices are byte offsets into the label's text, and points are in the label's own space unless they say otherwise.
namespace UITextUtilities {

/// With the blank before it, if any. Empty when the position is on a blank.
std::string FindIntersectingWord(Text& label, Vec2 worldPosition);

/// Where a caret would go: the character whose left half holds the point.
int GetCharacterIndexFromPosition(Text& label, Vec2 point);
/// -1 above the text, and the number of lines below it.
int GetUnclampedCharacterLineFromPosition(Text& label, Vec2 point);
int GetLineStartPosition(Text& label, int line);
/// The last character of the line; for the last line, the end of the text.
int GetLineEndPosition(Text& label, int line);

std::string GetCharFromIndex(const Text& label, int index);
std::string GetWordFromCharIndex(std::string_view text, int index);

/// Without tags and without spaces.
std::string RemoveHtmlLikeTags(std::string_view text);
/// Whether a line of the text starts with a web address.
bool hasLinkText(std::string_view text);

} // namespace UITextUtilities

/// On a label: a tap on a word that names the terms or the privacy policy opens that page.
class TextController : public Component, public PressHandler {
public:
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnStart() override;

private:
    Ref<Text> textComp;
};

} // namespace mahjong
