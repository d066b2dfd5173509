/*
 * Checks the widgets that work on labels: links in the text, the search for a word or position
 * under a pointer, and the effects that recolour a mesh. The link and word tests go from laid-out
 * glyphs to canvas points and then tap there, so layout, transforms and input are tested together.
 * The effect tests read the vertices directly and depend on their order.
 */
#include "foundation/widgets/ColorGradualChange.h"
#include "foundation/widgets/HyperlinkText.h"
#include "foundation/widgets/TextGradient.h"
#include "foundation/widgets/TextUtilities.h"
#include "support/EngineTest.h"

namespace mahjong {
namespace {

using testing::ElementsAre;

constexpr Color Red{1, 0, 0, 1};

class LabelWidgetsTest : public EngineTest {
protected:
    // The offset and the scale make sure that a forgotten conversion between local and world
    // coordinates shows up as a miss.
    Node& m_Node = CanvasNode().AddChild().SetSize({400, 300}).At({100, -200}).SetScale(1.5f);
};

TEST_F(LabelWidgetsTest, ALinkAnswersOnEveryLineThatItIsOn)
{
    auto& label =
        m_Node.Add<HyperlinkText>("<b>请阅读</b> the <a i=terms>Terms of Service</a> & <a i=privacy>隐私</a>");
    std::vector<std::string> taps;
    label.Set_TextLinkFuncCB([&](const std::string& name) { taps.push_back(name); });
    RunFrames();

    const TextLayout& layout = label.Layout();
    ASSERT_EQ(layout.lines.size(), 2u);
    for (const PlacedGlyph& glyph : layout.glyphs) {
        const std::size_t before = taps.size();
        // Every glyph is tapped at its centre. A tap must be answered exactly when the glyph has
        // the link colour, and blanks are exempt.
        Tap(m_Node.LocalToWorld(glyph.cell.Center()));
        EXPECT_TRUE(glyph.blank || (taps.size() > before) == (glyph.color == Color::Hex(0x1790d5))) << glyph.offset;
    }
    // A link answers once for each of its glyphs. std::unique joins only neighbours, so the result
    // also shows that the links don't mix.
    taps.erase(std::unique(taps.begin(), taps.end()), taps.end());
    EXPECT_THAT(taps, ElementsAre("terms", "privacy"));
    // The first link breaks across the two lines and needs one box on each.
    EXPECT_EQ(label.Links()[0].boxes.size(), 2u);
}

TEST_F(LabelWidgetsTest, WithLinksOffOnlyWellFormedMarkUpIsDropped)
{
    auto& label = m_Node.Add<HyperlinkText>("<a i=x>$1\nb</a> <a i=two words>c</a>");
    // Building the meshes is what strips the mark-up from the text.
    label.Meshes();
    // The "$1" inside the link must come through as plain text and not act as a group reference. A
    // name with a blank in it isn't valid mark-up, so the second tag stays.
    EXPECT_EQ(label.GetText(), "$1\nb <a i=two words>c</a>");
    EXPECT_TRUE(label.Links().empty());
}

TEST_F(LabelWidgetsTest, FindsTheWordUnderThePointer)
{
    Text& label = m_Node.Add<Text>("同意 Terms and\nPrivacy Policy");
    const auto at = [&](std::string_view fragment) { return TextCalPositionUtil::GetPosAtText(label, fragment); };
    const auto wordAt = [&](Vec2 point) { return UITextUtilities::FindIntersectingWord(label, point); };
    // A word in mid-line is returned with the blank before it, while one at the start of a line,
    // as in the next check, has none.
    EXPECT_EQ(wordAt(at("Terms")), " Terms");
    EXPECT_EQ(wordAt(at("Privacy")), "Privacy");
    EXPECT_EQ(wordAt(at("s") + Vec2(3, 0)), "");
    EXPECT_EQ(wordAt(at("Policy") - Vec2(0, 200)), "");
    // For a text that isn't found the result is the position of the node itself.
    EXPECT_EQ(at("absent"), m_Node.WorldPosition());
    // The position counts characters, not bytes, and starts at 1, so 2 is the second character.
    EXPECT_EQ(TextCalPositionUtil::GetPosAtText(label, 2), at("意"));

    m_Node.Add<TextController>();
    RunFrames();
    for (const char* word : {"and", "Terms", "Policy"})
        Tap(at(word));
    EXPECT_EQ(m_Log.Count("Clicked Word: "), 3);
    // All three taps log their word, but only two of them open a link.
    EXPECT_EQ(m_Log.Count("Opening link: "), 2);
}

TEST(UITextUtilitiesTest, AnAddressCountsOnlyAtTheStartOfALine)
{
    // A tag, a blank or a line break may come before the address, and upper case counts too. In
    // the texts of the second loop other words come first, or the dot after "www" is missing.
    for (const char* text : {"<b>WWW.example.test</b>", "see\nhttps://example.test", " ftp.example.test"})
        EXPECT_TRUE(UITextUtilities::hasLinkText(text)) << text;
    for (const char* text : {"see www.example.test", "wwwhat", ""})
        EXPECT_FALSE(UITextUtilities::hasLinkText(text)) << text;
}

TEST_F(LabelWidgetsTest, ATextGradientShadesEachGlyphOverItsShadow)
{
    Text& label = m_Node.Add<Text>("a b");
    auto& gradient = m_Node.Add<TextGradient>().SetColors(Red, Color::White());
    gradient.useEffect = true;
    const std::vector<Vertex>& vertices = label.Meshes().back().vertices;
    // Two visible glyphs of 6 vertices each make 12, once for the shadow and once for the text.
    // The blank adds none.
    ASSERT_EQ(vertices.size(), 24u);
    for (std::size_t i = 12; i < 24; ++i) {
        // The first of a glyph's six vertices lies on its upper edge, so any vertex with the same
        // y is an upper one.
        const bool isUpper = vertices[i].position.y == vertices[i / 6 * 6].position.y;
        EXPECT_EQ(vertices[i].color, isUpper ? Red : Color::White()) << i;
        // The shadow comes first in the mesh and is therefore drawn beneath. Each of its vertices
        // stands 12 places before its counterpart.
        EXPECT_EQ(vertices[i - 12].position, vertices[i].position + Vec2(1, -1));
    }
    EXPECT_EQ(vertices[0].color.a, 128 / 255.0f);
}

TEST_F(LabelWidgetsTest, AColourChangeIsABandOrSpansTheWholeMesh)
{
    auto& effect = m_Node.Add<ColorGradualChange>();
    Mesh quads;
    quads.AddRect({{0, 0}, {10, 10}}, {}, {}, Color::Black());
    quads.AddRect({{10, 10}, {20, 20}}, {}, {}, Color::Black());

    // ModifyMesh changes the mesh in place, so the first mode works on a copy and the second gets
    // untouched quads.
    Mesh band = quads;
    effect.ModifyMesh(band);
    // Each of the two quads is cut at half its height into two, which makes 2 x 2 x 6 indices. The
    // colour lies on the cut, at y = 5 in the first quad.
    EXPECT_EQ(band.indices.size(), 24u);
    EXPECT_EQ(band.vertices[5].position, Vec2(0, 5));
    EXPECT_EQ(band.vertices[5].color, Color::White());

    // Without the band the shade follows the height in the whole mesh, from 0 to 20: y = 0 stays
    // black, y = 10 is half grey and y = 20 is white.
    effect.isMid = false;
    effect.ModifyMesh(quads);
    EXPECT_EQ(quads.vertices[3].color, Color::Black());
    EXPECT_EQ(quads.vertices[0].color, Color::Hex(0x808080));
    EXPECT_EQ(quads.vertices[4].color, Color::White());
}

} // namespace
} // namespace mahjong
