/*
 * Pins down the small text, version and shake helpers with short inputs and exact results. The
 * text and version tests need no engine, while the shake test runs frames on a canvas node and so
 * uses the engine fixture.
 */
#include "foundation/util/DebugManager.h"
#include "foundation/util/ExtensionMethod.h"
#include "foundation/util/Regex.h"
#include "foundation/util/StringUtil.h"
#include "support/EngineTest.h"

namespace mahjong {
namespace {

using namespace ExtensionMethod;
using namespace StringUtil;
using testing::ElementsAre;
using Shakes = EngineTest;

TEST(Regex, FindsUnicodeCategoriesAtByteOffsets)
{
    const std::vector<RegexMatch> matches = Regex(R"((\p{Han}+)(x)?)").Matches("a麻将 b牌x");
    ASSERT_EQ(matches.size(), 2u);
    EXPECT_THAT(matches[0].groups, ElementsAre("麻将", "麻将", ""));
    // The index counts bytes: "a" takes 1, the two Han characters 3 each, then come a blank and
    // "b", so the second match starts at 1 + 6 + 2 = 9.
    EXPECT_EQ(matches[1].index, 9u);
    // In the replacement "$$" gives one dollar sign, "$1" the captured line break, and "$7" stays
    // as written because the pattern has no such group.
    EXPECT_EQ(Regex("A(.)", {.ignoreCase = true, .singleLine = true}).Replace("-a\n-", "$$$1$7"), "-$\n$7-");
    EXPECT_THROW(Regex("("), std::invalid_argument);
}

TEST(StringUtil, MeasuresClipsAndMasks)
{
    EXPECT_TRUE(IsNumberID("007"));
    EXPECT_FALSE(IsNumberID("") || IsNumberID("12a"));
    EXPECT_EQ(FiltrationString("[0-9]", "a1b22"), "122");
    EXPECT_EQ(GetStrCount("aaa", "aa"), 2);
    EXPECT_EQ(GetLastIndexOf("麻a将a", "a"), 3);
    // The range covers "ab麻", which occurs twice in the text, and both occurrences are masked with
    // one star for each character.
    EXPECT_EQ(GetRepleseStr("ab麻ab麻", 0, 3, "*"), "******");
    EXPECT_EQ(StringLength("ab将?"), 6);
    EXPECT_EQ(ClipString("abcdef", 3), "abc...");
    EXPECT_EQ(ClipString("abc", 5), "abc...");
    EXPECT_EQ(ClipString("abc", 6), "abc");
}

TEST(ExtensionMethod, OrdersTextsByLengthFirst)
{
    std::vector<std::string> texts{"10", "b", "9", "abd", "abc"};
    Sort(texts, false);
    // Descending order puts longer texts first, and among equal lengths the greater text, so "abd"
    // precedes "abc" and "b" precedes "9".
    EXPECT_THAT(texts, ElementsAre("abd", "abc", "10", "b", "9"));
    EXPECT_EQ(Total(texts, true), 14);
    EXPECT_EQ(GetDirPath("a\\b/c\\file.txt"), "a/b/c/");
    EXPECT_EQ(GetDirPath("file.txt"), "");
}

TEST(DebugManager, OnlyAnOddLastDigitMakesATestBuild)
{
    EXPECT_TRUE(DebugManager::IsTestVersion("2.3.1"));
    for (const char* version : {"2.3.10", "1.1a", ""})
        EXPECT_FALSE(DebugManager::IsTestVersion(version)) << version;
}

TEST_F(Shakes, EachLastsItsTimeAndEndsWhereItBegan)
{
    Node& node = CanvasNode().AddChild().At({30, 40}).SetScale(2);
    const Rect rest = node.WorldRect();
    EXPECT_NEAR(DoShakeLocalPosX(node, 0.6s, 7, 0.95f).Duration().count(), 0.7, 1e-6);
    EXPECT_NEAR(DoShakeLocalPosY(node, 0.6s, 20, 0.5f).Duration().count(), 0.6, 1e-6);
    EXPECT_NEAR(DoShakeScale(node, 0.6s, 1.3f, 0.1f).Duration().count(), 0.6, 1e-6);
    RunFor(0.1s);
    EXPECT_NE(node.WorldRect(), rest);
    // Together with the 0.1 s above this outlasts the longest shake, 0.7 s, so the exact
    // comparison below sees the node at rest.
    RunFor(1s);
    EXPECT_EQ(node.WorldRect(), rest);
}

} // namespace
} // namespace mahjong
