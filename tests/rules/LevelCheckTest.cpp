/*
 * Feeds short rows of tiles to the level check and compares its message, or the target it writes
 * into a level that passes. CheckGameLevel changes the level it is given, so a fresh one is built
 * for each call. Further tests tie its verdict to IsPlayable and PlayedIn, and the last one checks
 * the text figures of CalculatePass.
 */
#include "rules/LevelCheck.h"

#include <gtest/gtest.h>

namespace mahjong {
namespace {

/// A row with a tile for each letter: plain '.', flip 'f' or auto-collect 'a'. Only its ends are free.
GameLevel Row(std::string_view kinds)
{
    // The target of 9 and 99 is one that no test expects back, so it shows whether a passing check
    // really replaced it.
    GameLevel level{.groupCount = 1, .targetType = 9, .targetCount = 99};
    // The position of the letter in ".fa" is the card type, so '.' is 0, 'f' is 1 and 'a' is 2;
    // other letters must not be used. Tiles stand two half-tiles apart and so touch.
    for (const char kind : kinds)
        level.cardList.push_back({2 * int(level.cardList.size()), 0, 0, CardType(std::string_view(".fa").find(kind))});
    return level;
}

TEST(LevelCheck, NamesTheFirstBrokenRule)
{
    // Several rows break more than one rule, and the expected message settles which is reported
    // first: "..f" is odd and also holds a flip tile, yet the odd count wins. An empty layout gets
    // the same message as one of 145 tiles. In "aa.." the first auto-collect tile is at a free
    // end, which counts as not covered.
    const struct {
        std::string kinds;
        GameMode mode;
        int targetType;
        int typedCount;
        const char* message;
    } cases[] = {
        {"", GameMode::Main, 0, 0, "麻将块必须 <= 144块"},
        {std::string(145, '.'), GameMode::Main, 0, 0, "麻将块必须 <= 144块"},
        {"..f", GameMode::Main, 0, 0, "麻将块数必须是偶数!!!"},
        {"...f", GameMode::Daily, -1, 0, "普通关包含翻面快1个!"},
        {"ffa.", GameMode::Act, -2, 0, "包含翻面快2个!"},
        {"....", GameMode::Act, -2, 0, "自动收集块目标为0!!!"},
        {"aa..", GameMode::Act, -2, 0, "自动收集块必须被覆盖!!!"},
        {"ffa.", GameMode::Act, -1, 0, "包含自动收集1个!"},
        {"....", GameMode::Act, -1, 0, "翻面块目标为0!!!"},
        {".aa.", GameMode::Act, 0, 0, "包含自动收集2个!"},
        {".aa.", GameMode::Act, 5, 2, "包含自动收集快2个!"},
        {"....", GameMode::Act, 5, 0, "目标为0!!!"},
        {"....", GameMode::Act, 5, 3, "目标必须是偶数!!!!"},
        {"....", GameMode::Act, 5, 6, "目标必须在2到4之间!!!"},
        {"....", GameMode::Act, 5, -2, "目标必须在2到4之间!!!"},
        {"ff..", GameMode::Act, 37, 2, "类型出错:37!"},
    };
    for (const auto& test : cases) {
        GameLevel level = Row(test.kinds);
        EXPECT_EQ(CheckGameLevel(level, test.mode, test.targetType, test.typedCount), test.message) << test.kinds;
    }
}

TEST(LevelCheck, GivesAPassingLevelItsTarget)
{
    // The typed count is 4 throughout, but only the face goal 36 keeps it. Flip and auto-collect
    // goals take the number of such tiles in the row, 3 and 2 here, and other results are 0.
    const auto targetOf = [](std::string_view kinds, GameMode mode, int targetType) {
        GameLevel level = Row(kinds);
        EXPECT_EQ(CheckGameLevel(level, mode, targetType, 4), std::nullopt) << kinds;
        return std::pair(level.targetType, level.targetCount);
    };
    // Outside the activity the goal is dropped, and the auto-collect tile at the free end is no
    // obstacle.
    EXPECT_EQ(targetOf("aa..", GameMode::Main, 5), std::pair(0, 0));
    EXPECT_EQ(targetOf(".aa.", GameMode::Act, -2), std::pair(-2, 2));
    EXPECT_EQ(targetOf("fff.", GameMode::Act, -1), std::pair(-1, 3));
    EXPECT_EQ(targetOf("....", GameMode::Act, 0), std::pair(0, 0));
    EXPECT_EQ(targetOf("....", GameMode::Act, 36), std::pair(36, 4));
}

TEST(LevelCheck, TheGoalThatPassesIsTheGoalThatTheModePlays)
{
    const struct {
        std::string kinds;
        int targetType;
    } cases[] = {{"....", GameLevel::All}, {"....", 7}, {"ff..", GameLevel::Flip}, {".aa.", GameLevel::AutoTrigger}};
    for (const GameMode mode : {GameMode::Main, GameMode::Daily, GameMode::Act}) {
        for (const auto& test : cases) {
            GameLevel level = Row(test.kinds);
            // A goal that the check lets through must survive PlayedIn unchanged. The four goals
            // all suit the activity, so a refusal may only come from the other modes.
            if (CheckGameLevel(level, mode, test.targetType, 2) == std::nullopt)
                EXPECT_EQ(level.PlayedIn(mode), level) << LowerCaseName(mode) << " " << level.ToJson();
            else
                EXPECT_NE(mode, GameMode::Act) << test.kinds;
        }
    }
}

TEST(LevelCheck, PassesWhatTheGamePlaysAndResumes)
{
    // A tile placed beside another on the half-tile grid lies half over it.
    GameLevel level{.groupCount = 1, .cardList = {{0, 0, 0}, {1, 0, 0}, {0, 2, 0}, {1, 3, 0}}};
    EXPECT_EQ(CheckGameLevel(level, GameMode::Main, 0, 0), std::nullopt);
    EXPECT_TRUE(level.IsPlayable());
    // A new record counts no goal tiles until the check has counted them.
    GameLevel flips{.groupCount = 1, .cardList = {{0, 0, 0, CardType::Flip}, {1, 0, 0, CardType::Flip}}};
    EXPECT_EQ(CheckGameLevel(flips, GameMode::Act, GameLevel::Flip, 0), std::nullopt);
    EXPECT_EQ(flips.targetCount, 2);

    // The first stray shares the place of the existing tile, and the second lies on layer 1 of a
    // level with one layer. Both give the same message.
    for (const CardPosition stray : {CardPosition{0, 0, 0}, {0, 0, 1}}) {
        GameLevel broken{.groupCount = 1, .cardList = {{0, 0, 0}, stray}};
        EXPECT_EQ(CheckGameLevel(broken, GameMode::Main, 0, 0), "麻将块位置出错!!!");
    }
}

TEST(LevelCheck, FiguresCountOpenSidesAndQuarters)
{
    // A tile with nothing against it counts 8. A full neighbour takes 2 from each of the pair,
    // hence 6 + 6 = 12, and a tile over one quarter takes 1 from the lower one, hence 7. Layers
    // are numbered from 1, empty ones are left out, and a tile two layers up takes nothing.
    const struct {
        CardPositions cards;
        const char* connectivity;
        const char* size;
    } cases[] = {
        {{}, "总连通平均值:NaN", ""},
        {{{0, 0, 0}, {2, 0, 0}}, "层数:1连通度:12数量:2平均值:6   总连通平均值:6", "x:2,y:1"},
        {{{0, 0, 0}, {1, 1, 1}},
         "层数:1连通度:7数量:1平均值:7   层数:2连通度:8数量:1平均值:8   总连通平均值:7.5",
         "x:1.5,y:1.5"},
        {{{0, 0, 0}, {0, 0, 2}},
         "层数:1连通度:8数量:1平均值:8   层数:3连通度:8数量:1平均值:8   总连通平均值:8",
         "x:1,y:1"},
    };
    for (const auto& test : cases) {
        const LayoutFigures figures = CalculatePass(test.cards);
        EXPECT_EQ(figures.connectivity, test.connectivity);
        EXPECT_EQ(figures.size, test.size);
    }
}

} // namespace
} // namespace mahjong
