/*
 * Covers the life of a level record: parsing and writing JSON, judging whether its layout and goal
 * can be played, and adapting the goal to a game mode. IsPlayable judges the record alone, whereas
 * IsPlayableBoard also needs the dealt faces and the number of goal tiles already found. The goal
 * tests share one pattern, four tiles with a table of goals and expected answers.
 */
#include "rules/GameLevel.h"

#include "core/Random.h"
#include "rules/FacePool.h"

#include <gtest/gtest.h>

namespace mahjong {

TEST(GameLevel, ReadsShortEntriesSkipsUnknownKeysAndWritesFieldsInOrder)
{
    // The first card has only three numbers and gets type 0, the unknown note is dropped, and the
    // missing target fields are written as 0.
    const auto level = GameLevel::Parse(R"({"cardList":[[-1,2,0],[1,2,1,1]],"note":[{}],"groupCount":2,"id":7})");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->ToJson(),
              R"({"id":7,"groupCount":2,"cardList":[[-1,2,0,0],[1,2,1,1]],"targetType":0,"targetCount":0})");
    EXPECT_EQ(GameLevel::Parse(level->ToJson()), level);
}

TEST(GameLevel, GarbageGivesNoLevel)
{
    // Besides broken syntax, the list holds numbers that parse but don't fit: 4294967297 would
    // become 1 if cut to 32 bits. The 200,000 brackets make sure that deep nesting ends in a
    // refusal and not in an exhausted stack, even below a key that is otherwise skipped.
    const std::string texts[] = {"",
                                 "null",
                                 "[]",
                                 "{\"id\":",
                                 "\xff\xfe",
                                 R"({"id":"1"})",
                                 R"({"id":1.5})",
                                 R"({"id":4294967297})",
                                 R"({"cardList":{}})",
                                 R"({"cardList":[null]})",
                                 R"({"cardList":[[0,0]]})",
                                 R"({"cardList":[[2147483647,0,0]]})",
                                 R"({"cardList":[[0,0,0,3]]})",
                                 std::string(200'000, '['),
                                 "{\"x\":" + std::string(200'000, '[') + std::string(200'000, ']') + ",\"id\":[]}"};
    for (const std::string& text : texts)
        EXPECT_FALSE(GameLevel::Parse(text)) << text.substr(0, 40);
}

TEST(GameLevel, IsPlayableOnlyWithPairsOfTilesEachInItsOwnPlaceOnALayerAndAGoalALevelMayHave)
{
    const auto playable = [](CardPositions cards, int targetType = GameLevel::All, int targetCount = 2) {
        // The level claims two layers, so tiles may only lie on layers 0 and 1.
        return GameLevel{1, 2, std::move(cards), targetType, targetCount}.IsPlayable();
    };
    EXPECT_TRUE(playable({{0, 0, 0}, {0, 0, 1}}));
    EXPECT_FALSE(playable({}));
    EXPECT_FALSE(playable({{0, 0, 0}, {0, 0, 2}}));
    EXPECT_FALSE(playable({{0, 0, 0}, {0, 0, -1}}));
    // The count is even here, so it is the shared place of the first and last tiles that fails. A
    // different card type doesn't make it another place.
    EXPECT_FALSE(playable({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {0, 0, 0, CardType::Flip}}));
    // The editor's grid has half-tile steps, and a tile placed beside another lies half over it.
    EXPECT_TRUE(playable({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}));
    EXPECT_FALSE(playable({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}}));
    // The accepted targets run from AutoTrigger to CardTypeSize; the loop after this one steps
    // just outside each end.
    for (const int target : {GameLevel::AutoTrigger, GameLevel::Flip, 1, CardConstant::CardTypeSize})
        EXPECT_TRUE(playable({{0, 0, 0, CardType::Flip}, {2, 0, 0, CardType::Flip}}, target)) << target;
    for (const int target : {GameLevel::AutoTrigger - 1, CardConstant::CardTypeSize + 1})
        EXPECT_FALSE(playable({{0, 0, 0}, {2, 0, 0}}, target)) << target;
    EXPECT_FALSE(playable({{0, 0, 0}, {2, 0, 0}}, GameLevel::Flip, 0));
    EXPECT_FALSE(playable({{0, 0, 0}, {2, 0, 0}}, 7, -2));
    EXPECT_TRUE(playable({{0, 0, 0}, {2, 0, 0}}, GameLevel::All, 0));
}

TEST(GameLevel, AGoalCountsNoMoreTilesThanTheLevelCanGiveIt)
{
    // Four tiles, the first two face down.
    const CardPositions four{{0, 0, 0, CardType::Flip}, {2, 0, 0, CardType::Flip}, {4, 0, 0}, {6, 0, 0}};
    // A face goal must be even and lie between 2 and the four tiles of the board. A flip goal may
    // be odd, but can't exceed the two face-down tiles. The other two kinds accept a count of 100,
    // as it isn't compared with the board.
    const struct {
        int targetType;
        int targetCount;
        bool playable;
    } cases[] = {
        {7, 2, true},
        {7, 4, true},
        {7, 100, false},
        {7, 6, false},
        {7, 3, false},
        {7, 1, false},
        {7, 0, false},
        {GameLevel::Flip, 1, true},
        {GameLevel::Flip, 2, true},
        {GameLevel::Flip, 3, false},
        {GameLevel::All, 100, true},
        {GameLevel::AutoTrigger, 100, true},
    };
    for (const auto& each : cases) {
        const GameLevel level{1, 1, four, each.targetType, each.targetCount};
        EXPECT_EQ(level.IsPlayable(), each.playable) << level.ToJson();
        // The layout itself is sound, so the goal alone decides and both answers must agree.
        EXPECT_EQ(level.HasReachableGoal(), each.playable) << level.ToJson();
    }
}

TEST(GameLevel, ABoardPlaysOnWhileItHoldsTheGoalTilesThatAreStillWanted)
{
    const CardPositions four{{0, 0, 0, CardType::Flip}, {2, 0, 0, CardType::Flip}, {4, 0, 0}, {6, 0, 0}};
    const std::vector<int> faces{7, 7, 1, 1};
    // What is still wanted is targetCount minus found, and the board must hold that many. With
    // goal 4 and 2 found, the two 7s suffice; with none found they don't. A goal already reached,
    // 2 of 2, doesn't play on either.
    const struct {
        int targetType;
        int targetCount;
        int found;
        bool plays;
    } cases[] = {
        {7, 2, 0, true},
        {7, 4, 2, true},
        {7, 100, 0, false},
        {7, 6, 2, false},
        {7, 4, 0, false},
        {7, 2, 2, false},
        {7, 2, -1, false},
        {GameLevel::Flip, 4, 2, true},
        {GameLevel::Flip, 3, 0, false},
        {GameLevel::All, 100, 0, true},
        {1, 2, 0, true},
    };
    for (const auto& each : cases) {
        const GameLevel board{1, 1, four, each.targetType, each.targetCount};
        EXPECT_EQ(board.IsPlayableBoard(faces, each.found), each.plays) << board.ToJson() << " " << each.found;
    }
    const GameLevel plain{1, 1, four};
    EXPECT_FALSE(plain.IsPlayableBoard(std::vector{1, 1}, 0)) << "a face for each tile";
    EXPECT_FALSE((GameLevel{1, 1, {{0, 0, 0}, {0, 0, 1}}}.IsPlayableBoard(std::vector{1, 1}, 0))) << "a layer it lacks";
}

TEST(GameLevel, AModeDealsTheTilesOfTheGoalItPlays)
{
    // A record may carry a face goal in any ladder, but only the activity's deal gives the goal its tiles: played
    // elsewhere with it, the board would wait for tiles that it doesn't hold, and the resume would refuse it.
    const GameLevel level{1, 1, {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {6, 0, 0}}, 7, 4};
    EXPECT_EQ(level.PlayedIn(GameMode::Act), level);
    // The goal asks for all four tiles to show face 7. Each mode must turn it into one that its
    // own pool can meet, and twenty draws are tried because the pool is random.
    for (const GameMode mode : {GameMode::Main, GameMode::Daily, GameMode::Act, GameMode::Rank}) {
        const GameLevel played = level.PlayedIn(mode);
        Random random(1);
        for (int round = 0; round < 20; ++round)
            EXPECT_TRUE(played.IsPlayableBoard(ResolveLevel(mode, played, random), 0)) << LowerCaseName(mode);
    }
}

TEST(GameLevel, TheTopLayerIsTheHighestThatHoldsATileWhateverLayerCountItClaims)
{
    // The level claims five layers, but its highest tile lies on layer 1. Without tiles the answer
    // is 0.
    EXPECT_EQ((GameLevel{1, 5, {{0, 0, 0}, {2, 0, 1}, {4, 0, 0}}}.TopLayer()), 1);
    EXPECT_EQ(GameLevel{}.TopLayer(), 0);
}

} // namespace mahjong
