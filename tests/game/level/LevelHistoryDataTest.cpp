/*
 * Checks, without a running game, which texts of a saved board are accepted and what is kept of
 * them. One sound text is the starting point: the tests swap a piece of it and parse the result,
 * which is either a board or none. Damage to a mere counter resets that counter, while damage to
 * the layout, the faces or the goal refuses the whole board.
 */
#include "game/level/LevelHistoryData.h"

#include <gtest/gtest.h>

namespace mahjong {
namespace {

// The text is compared character for character with what ToJson() writes, so the order of the
// members and forms such as 3.0 are part of the test.
const std::string Stored =
    R"({"gameLevel":{"id":12,"groupCount":2,"cardList":[[0,0,0,0],[1,0,1,1]],"targetType":0,"targetCount":0},)"
    R"("Score":60,"GameTime":3.0,"valueList":[35,35],"PlayCount":0,"useShuffleCount":1,"useHintCount":2,)"
    R"("useUndoCount":3,"DragMatchCount":4,"FindTargetCount":5,"RankCardID":6,"RankCardCount":7})";

} // namespace

TEST(LevelHistoryData, KeepsItsStoredForm)
{
    EXPECT_EQ(LevelHistoryData::Parse(Stored).value().ToJson(), Stored);
    EXPECT_EQ(LevelHistoryData{}.ToJson(), "");
}

TEST(LevelHistoryData, ACounterThatCanNotBeReadStartsAgainAndTheBoardStands)
{
    const std::string hints = R"("useHintCount":2)";
    // The replacement works on a copy, because the other tests share Stored; a position found in
    // the one holds for the other.
    const std::optional<LevelHistoryData> board =
        LevelHistoryData::Parse(std::string(Stored).replace(Stored.find(hints), hints.size(), R"("useHintCount":"2")"));
    ASSERT_TRUE(board);
    // The count comes back as 0 and everything else is unchanged.
    EXPECT_EQ(board->ToJson(), std::string(Stored).replace(Stored.find(hints), hints.size(), R"("useHintCount":0)"));
}

TEST(LevelHistoryData, AnUnreadableOrImpossibleBoardIsNone)
{
    // Each pair is a piece of the sound text and what takes its place. There is one face for two
    // tiles, faces outside the range (0 and 37), and two tiles in one place. The score of
    // 2147483647 and the clock of 1e300 are proper numbers but out of range, and that costs the
    // board, whereas a use count of the wrong type costs just itself.
    const std::pair<std::string_view, std::string_view> damages[] = {
        {"7}", "7"},         {"[35,35]", "[35]"},        {"[35,35]", "[35,37]"},        {"[35,35]", "[0,35]"},
        {"[35,35]", "null"}, {"[1,0,1,1]", "[1,0,2,1]"}, {"[1,0,1,1]", "[0,0,0,1]"},    {":60", ":2147483647"},
        {"3.0", "1e300"},    {"Type\":0", "Type\":-1"},  {R"(,"RankCardCount":7)", ""}, {R"(,"RankCardID":6)", ""},
    };
    for (const auto& [sound, damaged] : damages)
        EXPECT_FALSE(LevelHistoryData::Parse(std::string(Stored).replace(Stored.find(sound), sound.size(), damaged)))
            << sound << " as " << damaged;

    // The contest's goal and the count of its tiles come together: a board with one alone has lost a part, and one
    // without either, of a level played before the contest opened, stands.
    const std::string contest = R"(,"RankCardID":6,"RankCardCount":7)";
    const std::optional<LevelHistoryData> board =
        LevelHistoryData::Parse(std::string(Stored).replace(Stored.find(contest), contest.size(), ""));
    ASSERT_TRUE(board);
    EXPECT_EQ(board->RankCardCount, 0);
}

TEST(LevelHistoryData, ABoardResumesWhenItsLevelCouldBeDealtItAndItCanStillBeWon)
{
    // Here a case is expected to resume unless it says otherwise.
    struct Case {
        CardPositions places;
        std::vector<int> faces;
        int targetType = GameLevel::All;
        bool resumes = true;
    };
    const CardPositions four{{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {6, 0, 0}};
    // A goal of CardTypeSize names the last face: 36, 36, 2, 2 still holds it, 1, 1, 2, 2 does
    // not. The faces 35, 35, 35, 36 are even in number but leave one flower and one season over.
    // AutoTrigger - 1 and CardTypeSize + 1 lie one step outside the goals that are allowed.
    const Case cases[] = {
        // A tile placed beside another on the editor's half-tile grid lies half over it.
        {{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {3, 1, 0}}, {1, 1, 2, 2}},
        {four, {35, 35, 36, 36}}, // every flower matches every flower, and a season every season
        {four, {1, 1, 2, 2}, GameLevel::AutoTrigger},
        {four, {36, 36, 2, 2}, CardConstant::CardTypeSize},
        {four, {1, 1, 2, 2}, CardConstant::CardTypeSize, false}, // the goal's tiles are gone
        {{{0, 0, 0}, {2, 0, 0}, {4, 0, 0}}, {1, 1, 2}, GameLevel::All, false},
        {four, {5, 6, 7, 8}, GameLevel::All, false},
        {four, {35, 35, 35, 36}, GameLevel::All, false},
        {four, {1, 1, 2, 2}, GameLevel::AutoTrigger - 1, false},
        {four, {1, 1, 2, 2}, CardConstant::CardTypeSize + 1, false},
    };
    for (const Case& each : cases) {
        const LevelHistoryData board{.gameLevel = {.id = 3,
                                                   .groupCount = 1,
                                                   .cardList = each.places,
                                                   .targetType = each.targetType,
                                                   .targetCount = 2},
                                     .valueList = each.faces};
        SCOPED_TRACE(board.ToJson());
        // An accepted board must come back equal in all that is compared, not merely be accepted.
        EXPECT_EQ(LevelHistoryData::Parse(board.ToJson()), each.resumes ? std::optional(board) : std::nullopt);
    }
}

} // namespace mahjong
