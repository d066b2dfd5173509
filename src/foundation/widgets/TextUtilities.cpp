/*
 * Converts between places, byte offsets and characters in a laid-out label, and acts on the word
 * that was tapped. A tap goes from world space into the label's space, then to a line, a glyph and
 * a byte offset, around which the word is cut out of the text. Glyph and line offsets count bytes,
 * whereas GetPosAtText counts code points and has to convert them.
 */
#include "foundation/widgets/TextUtilities.h"

#include "core/Log.h"
#include "core/Strings.h"
#include "engine/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "foundation/util/InternationalizationDefine.h"
#include "foundation/util/Regex.h"
#include "platform/Device.h"

#include <algorithm>

namespace mahjong {

Vec2 TextCalPositionUtil::GetPosAtText(Text& label, int characterIndex)
{
    const std::u32string characters = DecodeUtf8(label.GetText());
    Vec2 point(0, 0);
    if (characterIndex >= 1 && characterIndex <= int(characters.size())) {
        // The characters before the wanted one are encoded again to get its byte offset: in
        // "héllo" the third character starts at 3, because é takes two bytes.
        const std::size_t offset = EncodeUtf8(characters.substr(0, std::size_t(characterIndex - 1))).size();
        const std::vector<PlacedGlyph>& glyphs = label.Layout().glyphs;
        // Relies on the glyphs being in order of offset. A character without a glyph of its own
        // gets the place of the next glyph.
        if (const auto glyph = std::ranges::lower_bound(glyphs, offset, {}, &PlacedGlyph::offset);
            glyph != glyphs.end())
            point = glyph->cell.Center();
    }
    return label.Owner().LocalToWorld(point);
}

Vec2 TextCalPositionUtil::GetPosAtText(Text& label, std::string_view fragment)
{
    const std::size_t offset = label.GetText().find(fragment);
    // An empty fragment would be found at 0, so it is caught separately. The index -1 fails the
    // range check and so gives the label's origin.
    if (offset == std::string::npos || fragment.empty())
        return GetPosAtText(label, -1);
    // Characters count from 1: for "cd" in "abcd" two come before, so the ends are characters 3
    // and 4.
    const auto before = int(DecodeUtf8(label.GetText().substr(0, offset)).size());
    return (GetPosAtText(label, before + 1) + GetPosAtText(label, before + int(DecodeUtf8(fragment).size()))) / 2.0f;
}

namespace UITextUtilities {

std::string FindIntersectingWord(Text& label, Vec2 worldPosition)
{
    const int index = GetCharacterIndexFromPosition(label, label.Owner().WorldToLocal(worldPosition));
    // An index at the end of the text yields no character, so a tap below the last line gives no
    // word either.
    return Trim(GetCharFromIndex(label, index)).empty() ? "" : GetWordFromCharIndex(label.GetText(), index);
}

int GetCharacterIndexFromPosition(Text& label, Vec2 point)
{
    const TextLayout& layout = label.Layout();
    const int line = GetUnclampedCharacterLineFromPosition(label, point);
    if (layout.lines.empty() || line < 0)
        return 0;
    if (line >= int(layout.lines.size()))
        return int(label.GetText().size());
    for (const PlacedGlyph& glyph : layout.GlyphsOf(layout.lines[line])) {
        // The first centre right of the point decides: with centres at 5 and 15, x = 7 gives the
        // second character.
        if (point.x < glyph.cell.Center().x)
            return int(glyph.offset);
    }
    return GetLineEndPosition(label, line);
}

int GetUnclampedCharacterLineFromPosition(Text& label, Vec2 point)
{
    const std::vector<TextLine>& lines = label.Layout().lines;
    float previousBottom = 0;
    for (int i = 0; i < int(lines.size()); ++i) {
        const Rect& box = lines[i].box;
        // Lines run downwards while y grows upwards, so this point lies in the gap above the line
        // and goes to the nearer one. With the previous bottom at -20 and this top at -30, y = -22
        // gives the line before and y = -28 this one.
        if (point.y > box.max.y)
            return point.y > (box.max.y + previousBottom) / 2 ? i - 1 : i;
        if (point.y > box.min.y)
            return i;
        previousBottom = box.min.y;
    }
    return int(lines.size());
}

int GetLineStartPosition(Text& label, int line)
{
    const std::vector<TextLine>& lines = label.Layout().lines;
    return lines.empty() ? 0 : int(lines[std::clamp(line, 0, int(lines.size()) - 1)].offset);
}

int GetLineEndPosition(Text& label, int line)
{
    const TextLayout& layout = label.Layout();
    // A negative line counts as the first. The end is the glyph just before the next line's first
    // glyph.
    const std::size_t next = std::size_t(std::max(line, 0)) + 1;
    return int(next < layout.lines.size() ? layout.glyphs[layout.lines[next].firstGlyph - 1].offset
                                          : label.GetText().size());
}

std::string GetCharFromIndex(const Text& label, int index)
{
    std::string character;
    // The index must be the first byte of a character, or decoding would start in its middle.
    if (auto offset = std::size_t(index); index >= 0 && offset < label.GetText().size())
        AppendUtf8(character, NextCodePoint(label.GetText(), offset));
    return character;
}

std::string GetWordFromCharIndex(std::string_view text, int index)
{
    // In "see our terms", index 10 splits the text into "see our te" and "rms"; cutting the first
    // part at its last space leaves " te", which makes " terms".
    std::string_view before = text.substr(0, std::size_t(std::max(index, 0)));
    std::string_view after = text.substr(before.size());
    if (const std::size_t space = before.rfind(' '); space != before.npos)
        before.remove_prefix(space);
    if (const std::size_t lineFeed = before.find('\n'); lineFeed != before.npos)
        before.remove_prefix(lineFeed);
    std::string word = std::string(before).append(after.substr(0, after.find_first_of(" \n")));
    std::erase_if(word, [](char c) { return c == '\n' || c == '\r'; });
    return word;
}

std::string RemoveHtmlLikeTags(std::string_view text)
{
    static const Regex tagOrSpace("<[^>]+>| ");
    return std::string(Trim(tagOrSpace.Replace(text, "")));
}

bool hasLinkText(std::string_view text)
{
    // Spaces are gone before the match, so an address in the middle of a line has no blank before
    // it and is not found.
    static const Regex address(R"((^|[\n ])((www|ftp)\.|https?://)[^ ,"\s<]*)", {.ignoreCase = true});
    return address.IsMatch(RemoveHtmlLikeTags(text));
}

} // namespace UITextUtilities

void TextController::OnStart()
{
    textComp = Owner().Get<Text>();
    textComp->SetHitTarget(true);
}

void TextController::OnPointerClick(const PointerEvent& event)
{
    const std::string word = UITextUtilities::FindIntersectingWord(*textComp, event.position);
    Log::Info("Clicked Word: " + word);

    const auto has = [lower = ToLower(word)](std::string_view part) { return lower.find(part) != lower.npos; };
    // A tap gives a single word, so each part of a phrase such as "Terms & Conditions" has to be
    // recognised alone. Terms win over privacy if a word holds both.
    const bool isTerms = has("terms") || has("&") || has("condition");
    if (!isTerms && !has("privacy") && !has("policy"))
        return;
    const std::string url =
        isTerms ? InternationalizationDefine::TermsOfServiceURL() : InternationalizationDefine::PrivacyURL();
    Log::Info("Opening link: " + url);
    Resources::FindCheckedFile(url);
    ThisDevice().OpenUrl(url);
}

} // namespace mahjong
