/*
 * Checks how a label turns a string into styled characters, lines, glyph meshes and pixels, and
 * how its words are looked up by language. The rich text cases call the parser directly. Most
 * others add a label under the canvas, set its box and options, then read `Layout()`, `Meshes()`
 * or a captured bitmap. Setters return the label, so one expression can change an option and read
 * the new result. Positions are measured from the middle of the box with y upwards, so a box 200
 * wide ends at 100.
 */
#include "engine/text/Text.h"

#include "core/Files.h"
#include "core/Strings.h"
#include "engine/render/Capture.h"
#include "engine/scene/Scene.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Localization.h"
#include "engine/text/RichText.h"
#include "engine/tween/Tween.h"
#include "platform/Folders.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <ranges>

namespace mahjong {
namespace {

using testing::ElementsAre;

class TextTest : public EngineTest {
protected:
    Text& AddLabel(std::string text, Vec2 size) { return CanvasNode().AddChild().SetSize(size).Add<Text>(text, 40); }

    // Cuts the source text at the offsets where the lines start; the last line runs to the end of
    // the text. Spaces and line breaks therefore stay with the line that they end.
    static std::vector<std::string> LinesOf(Text& label)
    {
        std::vector<std::string> lines;
        const std::vector<TextLine>& laidOut = label.Layout().lines;
        for (std::size_t i = 0; i < laidOut.size(); ++i) {
            const std::size_t end = i + 1 < laidOut.size() ? laidOut[i + 1].offset : label.GetText().size();
            lines.push_back(label.GetText().substr(laidOut[i].offset, end - laidOut[i].offset));
        }
        return lines;
    }

    /// How many of the page's pixels the first glyph has for each pixel that it covers on screen.
    static float Resolution(Text& label)
    {
        const Mesh& mesh = label.Meshes().back();
        // Vertices 0 and 1 are the left and right ends of one edge, so their difference in u times
        // the page's width is the glyph's width in texels.
        const float texels = (mesh.vertices[1].uv.x - mesh.vertices[0].uv.x) * mesh.texture->Size().x;
        const Vec2 width = mesh.vertices[1].position - mesh.vertices[0].position;
        // The local width goes through the world transform so that scale counts: at a scale of 2
        // an unchanged glyph gives half the result.
        return texels / label.Owner().WorldTransform().ApplyToVector(width).x;
    }
};

TEST(RichTextTest, ShowsWhatIsNoTagAsItIsWritten)
{
    // Tag names ignore case, and a known tag with an unusable value still vanishes. A closing tag
    // with nothing to close, an unknown tag and an unfinished one stay as text. Bytes that are not
    // UTF-8 become replacement characters.
    const std::pair<const char*, const char*> cases[] = {
        {"<b>a</b><I>b</I>", "ab"},
        {"1 < 2 > 0", "1 < 2 > 0"},
        {"<b>open", "open"},
        {"</b></size>", "</b></size>"},
        {"<<b>x</b", "<x</b"},
        {"<a i=x>y</a>", "<a i=x>y</a>"},
        {"<size=nan>x</size>", "x"},
        {"<color=nonsense>x</color>", "x"},
        {"\xff<b>\xe4\xb8", "\uFFFD\uFFFD"},
    };
    for (const auto& [source, shown] : cases) {
        std::u32string codes;
        for (const StyledCharacter& character : ReadRichText(source, true))
            codes += character.code;
        EXPECT_THAT(EncodeUtf8(codes), testing::StartsWith(shown)) << source;
    }
    // With markup off the tags are plain characters: 3 + 1 + 4 = 8.
    EXPECT_EQ(ReadRichText("<b>a</b>", false).size(), 8u);
}

TEST(RichTextTest, NestedTagsGiveTheOuterStyleBack)
{
    // Closing the inner colour must bring back red for "c", not the default, so open tags have to
    // nest like a stack.
    const auto text = ReadRichText("<color=red>a<color=00ff00><size=48>b</size></color>c</color>d", true);
    ASSERT_EQ(text.size(), 4u);
    EXPECT_EQ(text[1].style, (MarkupStyle{48, Color::Hex(0x00ff00)}));
    EXPECT_EQ(text[2].style, (MarkupStyle{std::nullopt, Color::Parse("red")}));
    EXPECT_EQ(text[3].style, MarkupStyle{});
    // Offsets count in the source, tags included: "<color=red>" takes the first 11 bytes.
    EXPECT_EQ(text[0].offset, 11u);
}

TEST_F(TextTest, BreaksLinesByTheRulesOfEachScript)
{
    EXPECT_THAT(LinesOf(AddLabel("match two tiles\n\nnow", {220, 400})),
                ElementsAre("match two ", "tiles\n", "\n", "now"));
    // Three characters of 40 take 120 of the 125, but the full stop may not begin a line, so the
    // third character moves down with it.
    EXPECT_THAT(LinesOf(AddLabel("一二三。四五", {125, 400})), ElementsAre("一二", "三。四", "五"));
    // A box narrower than a letter still gets one letter on a line, or the breaking would make no
    // progress.
    EXPECT_THAT(LinesOf(AddLabel("WWW", {1, 400})), ElementsAre("W", "W", "W"));
    EXPECT_THAT(LinesOf(AddLabel("rate_is_launch", {200, 400})), ElementsAre("rate_is_", "launch"));
    EXPECT_THAT(LinesOf(AddLabel("match two tiles", {50, 400}).SetWrap(false)), ElementsAre("match two tiles"));
}

TEST_F(TextTest, AlignsAndFitsTheBoxThatItAsksFor)
{
    // The right and bottom edges lie at half of 600 and half of 200 from the middle. The space
    // after the closing tag must not push the line off the right edge.
    Text& label = AddLabel("Daily <size=60>puzzle</size> ", {600, 200}).SetAlign(Align::BottomRight);
    EXPECT_NEAR(label.Layout().lines[0].box.max.x, 300, 0.01);
    EXPECT_NEAR(label.Layout().lines[0].box.min.y, -100, 0.01);
    // The largest size in the line sets its height: 60 * 1.2 = 72, where size 40 alone would give
    // 48.
    EXPECT_NEAR(label.PreferredHeight(), 72, 0.01);

    // A box of exactly the preferred size must hold the text as it is; a rounding error here would
    // wrap it or shrink it below 40.
    label.Owner().SetSize(label.PreferredSize());
    EXPECT_EQ(label.SetBestFit(10).Layout().lines.size(), 1u);
    EXPECT_EQ(label.Layout().fontSize, 40);
}

TEST_F(TextTest, BestFitShrinksRatherThanBreakAWord)
{
    Text& label = AddLabel("Congratulations", {200, 300}).SetBestFit(10);
    EXPECT_EQ(label.Layout().lines.size(), 1u);
    // The lower bound shows that the size found is close to the largest that fits, not merely one
    // that fits.
    EXPECT_THAT(label.Layout().size.x, testing::AllOf(testing::Gt(190), testing::Le(200.1)));
    // The smallest size wins over the box: the word stays at 36 even though it is too wide there.
    EXPECT_EQ(label.SetBestFit(36).Layout().fontSize, 36);
}

TEST_F(TextTest, BestFitNarrowsALineThatMayNotWrapOnceItIsAsSmallAsItMayBe)
{
    Text& label = AddLabel("WWWW WWWW", {200, 100}).SetWrap(false).SetBestFit(36, 0.5f);
    // The preferred width is taken at size 40, so it is scaled by 36 / 40 to get the width at the
    // smallest size, before any narrowing.
    const float natural = label.PreferredWidth() * 36 / 40;
    ASSERT_EQ(label.Layout().lines.size(), 1u);
    EXPECT_EQ(label.Layout().fontSize, 36);
    EXPECT_NEAR(label.Layout().narrowing, 200 / natural, 0.01);
    EXPECT_NEAR(label.Layout().lines[0].box.Width(), 200, 0.1);
    const std::span<const Mesh> meshes = label.Meshes();
    for (const Vertex& vertex : meshes.back().vertices)
        EXPECT_LE(std::abs(vertex.position.x), 101) << "a glyph runs out of the box";

    EXPECT_EQ(label.SetBestFit(36, 0.9f).Layout().narrowing, 0.9f) << "it narrows no further than it may";
    EXPECT_EQ(label.SetBestFit(36).Layout().narrowing, 1) << "unless it is asked to";
    // Wrapping is turned back on here, so this check has to come after those that need a single
    // line.
    EXPECT_EQ(label.SetBestFit(36, 0.5f).SetWrap(true).Layout().narrowing, 1) << "a line that may wrap wraps";
}

TEST_F(TextTest, ALineThatMayNarrowNoFurtherKeepsTheWholeLettersThatFitAndEndsInAnEllipsis)
{
    struct Case {
        std::string text;
        std::size_t letterBytes; ///< Every letter of the text is as long.
        bool isCut;
    };
    const auto repeat = [](std::string_view letter, int times) {
        std::string text;
        for (int i = 0; i < times; ++i)
            text += letter;
        return text;
    };
    // The letters take one to nine bytes and some consist of several code points, so a cut counted
    // in bytes or in code points would split one of them.
    const Case cases[] = {
        {repeat("W", 40), 1, true},
        {repeat("\u01c4", 12), 2, true},             // DŽ, one of the widest letters
        {repeat("e\u0301", 20), 3, true},            // e and a combining acute accent
        {repeat("\u1112\u1161\u11ab", 12), 9, true}, // a Korean syllable of three jamo
        {"麒麟鑫龘鬱齉鸞饕餮鑾瀟灑", 3, true},
        {repeat("W", 6), 1, false}, // narrows a little
        {"Mei", 1, false},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.text);
        Text& label = AddLabel(one.text, {200, 100}).SetWrap(false).SetRichText(false).SetBestFit(36, 0.7f);
        label.SetEllipsis(true);
        const TextLayout& layout = label.Layout();
        ASSERT_EQ(layout.lines.size(), 1u);
        EXPECT_GE(layout.fontSize, 36);
        EXPECT_GE(layout.narrowing, 0.7f);
        EXPECT_LE(layout.lines[0].box.Width(), 200.1f);
        EXPECT_EQ(layout.isCut, one.isCut);
        const std::size_t end = layout.glyphs.back().offset; // Where the ellipsis stands in for the rest.
        if (one.isCut) {
            EXPECT_GT(end, 0u) << "a letter or more is kept";
            EXPECT_LT(end, one.text.size());
            // For the Korean text a cut at byte 12 would give 12 % 9 = 3, which is inside the
            // second syllable.
            EXPECT_EQ(end % one.letterBytes, 0u) << "a letter is cut apart";
            EXPECT_TRUE(std::ranges::all_of(layout.glyphs | std::views::take(layout.glyphs.size() - 1),
                                            [end](const PlacedGlyph& glyph) { return glyph.offset < end; }));
            EXPECT_GT(label.SetEllipsis(false).Layout().lines[0].box.Width(), 200.1f) << "it had to be cut";
        }
        // The check above turned the ellipsis off, so it goes on again before the glyphs of the
        // cut line are measured.
        for (const Vertex& vertex : label.SetEllipsis(true).Meshes().back().vertices)
            EXPECT_LE(std::abs(vertex.position.x), 101) << "a glyph runs out of the box";
        label.Owner().Destroy();
    }
}

TEST_F(TextTest, DrawsAnyBytesAtAll)
{
    // Mixes stray and unclosed tags, extreme sizes, broken UTF-8, an emoji, a combining accent and
    // a right-to-left word. Picking eight at random also joins them in orders that nobody would
    // write by hand.
    const std::vector<std::string> pieces{"<b>",  "</b>",     "<size=999>", "<size=-1>", "</size>", "<", "\n",
                                          "\xff", "\xf0\x9f", "😀",          "麻",        "e\u0301", " ", "שלום"};
    Text& label = AddLabel("", {300, 100}).SetOutline(Color::Black(), 3).SetBestFit(4);
    for (int round = 0; round < 40; ++round) {
        std::string text;
        for (int i = 0; i < 8; ++i)
            text += Rng().Pick(pieces);
        // The width may come out negative, so layout and best fit also meet a box without room.
        label.SetText(text).Owner().SetSize({Rng().Range(-10.0f, 300.0f), 100});
        // One sum tests both coordinates: a NaN or an infinity in either makes it not finite, and
        // opposite infinities add up to NaN.
        for (const Vertex& vertex : label.Meshes().back().vertices)
            ASSERT_TRUE(std::isfinite(vertex.position.x + vertex.position.y)) << text;
    }
}

TEST_F(TextTest, AThickOutlineLeavesNoHoleInACounter)
{
    // The degree sign is a small ring, and an outline of 15 must close its hole completely.
    Text& label = AddLabel("°", {100, 120}).SetFontSize(100).SetOutline(Color::Black(), 15);
    const std::vector<Vertex>& quad = label.Meshes().back().vertices;
    const Vec2 centre = (quad[0].position + quad[2].position) / 2.0f;
    // The bitmap counts from its top left corner with y downwards, so half of the 100 by 120 box
    // is added to x and y is subtracted from the other half.
    EXPECT_EQ(CaptureNode(label.Owner()).At(int(50 + centre.x), int(60 - centre.y)), Pixel::Of(Color::Black()));
}

TEST_F(TextTest, GlyphsFollowAScaleOnlyOnceItHasSettled)
{
    Text& label = AddLabel("H", {200, 100});
    const float atRest = Resolution(label);
    EXPECT_GE(atRest, 1);

    ScaleTo(label, 3, 1s).SetEase(Ease::Linear);
    for (int frame = 0; frame < 59; ++frame) {
        RunFrames();
        // While the scale moves, the glyph keeps the texels it had at rest, so its resolution
        // falls as the scale grows and their product stays constant. Redrawing it during the tween
        // would break this.
        ASSERT_NEAR(Resolution(label) * label.Owner().Scale().x, atRest, 0.01);
    }
    // Once the scale has rested for a while the glyph is drawn again for its new size, with at
    // least one texel for a pixel but not many more.
    RunFor(0.4s);
    EXPECT_THAT(Resolution(label), testing::AllOf(testing::Ge(1), testing::Lt(1.3)));
}

TEST_F(TextTest, ALabelLooksTheSameAfterItsGlyphPageWasDropped)
{
    Text& label = AddLabel("Level 麻", {200, 60}).SetOutline(Color::Black(), 3);
    const Bitmap before = CaptureNode(label.Owner());
    // Without this, two empty captures would pass the comparison at the end.
    EXPECT_NE(before, Bitmap(200, 60));

    Text& flood = AddLabel("", {100, 100}).SetFontSize(250);
    // Asking for the meshes is what brings each large glyph onto a page; setting the text alone
    // might not.
    for (char32_t code = 0x4e00; code < 0x4e00 + 400; ++code)
        flood.SetText(EncodeUtf8({&code, 1})).Meshes();
    // The cache stands at its limit, so the label's own glyphs must be restored before it can look
    // as it did.
    EXPECT_EQ(FontLibrary::Instance().PageCount(), FontLibrary::MostPages);
    EXPECT_EQ(CaptureNode(label.Owner()), before);
}

TEST_F(TextTest, TextsFallBackByRegionAndThenToEnglish)
{
    const auto folder = AppFolders().UserResources() / "Texts";
    ASSERT_FALSE(ReplaceFile(folder / "en.json", R"({"level": "Level {0}", "only": "English"})"));
    ASSERT_FALSE(ReplaceFile(folder / "zh-CN.json", R"({"level": "第{0}关"})"));

    // Another Chinese region takes the zh-CN text, while a language without a file, or a code
    // without a name, ends up with English.
    const std::array<const char*, 3> cases[] = {{"zh-CN", "Chinese (PRC)", "第7关"},
                                                {"zh-TW", "Chinese (Taiwan)", "第7关"},
                                                {"zh-SG", "Chinese", "第7关"},
                                                {"de-AT", "German", "Level 7"},
                                                {"xx", "", "Level 7"}};
    for (const auto& [code, name, text] : cases) {
        EXPECT_EQ(Localization::LanguageName(code), name);
        Localization::SetCurrentLanguage(name);
        EXPECT_EQ(Localize("level", 7), text) << code;
        // The key is missing from zh-CN.json, so the fallback works for single keys and not just
        // for whole files.
        EXPECT_EQ(Localize("only"), "English");
    }
    EXPECT_EQ(Localize("absent"), "absent");
    // One error in all: falling back to another language is silent, and only the key found nowhere
    // is reported.
    EXPECT_THAT(m_Log.Lines(LogType::Error), ElementsAre(testing::HasSubstr("absent")));
}

} // namespace
} // namespace mahjong
