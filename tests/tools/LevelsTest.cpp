/*
 * Tests the tools that draw, audit, generate and store levels. Most cases draw their boards as
 * text: Drawn turns the rows into layers and then into cards, and SoundLevel gives a small board
 * that the audit accepts, from which the faulty ones are made by one change each. The last two
 * tests send levels through folders on disk and compare them with what was written.
 */
#include "core/Files.h"
#include "levels/Audit.h"
#include "levels/Ladder.h"
#include "levels/Likeness.h"
#include "levels/Shelf.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace mahjong::levels {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Each character is one unit of x and a tile is two wide; the columns after a bar are the next
// layer.
GameLevel Drawn(int id, std::vector<std::string> rows)
{
    const std::vector<Layer> layers = Drawing{"test", std::move(rows)}.Layers();
    return {.id = id, .groupCount = int(layers.size()), .cardList = ToCards(layers)};
}

// Six tiles: four in a row at offsets 0, 2, 4 and 6, with two above at offsets 1 and 5, each
// resting on two of them.
GameLevel SoundLevel(int id)
{
    return Drawn(id, {"[][][][] |  []  []"});
}

TEST(Levels, ADrawingIsCentredAndInDrawingOrder)
{
    const GameLevel level = Drawn(1, {"[][] |  ()", "[][] |"});
    // The "()" stands in the first row but lies half a row lower, at y 0 between the rows at 1 and
    // -1. The order is by layer, then left to right, then top to bottom.
    EXPECT_EQ(level.cardList, (CardPositions{{-2, 1, 0}, {-2, -1, 0}, {0, 1, 0}, {0, -1, 0}, {-1, 0, 1}}));
    // The lowered tile would reach into the one drawn in the row below it.
    EXPECT_THROW(Drawn(1, {"()", "[]"}), std::runtime_error);
    EXPECT_THROW(Drawn(1, {"[]["}), std::runtime_error);
}

TEST(Levels, TheAuditFindsEachKindOfBadLevel)
{
    // Each case gets a fresh copy of the sound level, so no change leaks into the next.
    const auto changed = [](auto change) {
        GameLevel level = SoundLevel(1);
        change(level);
        return level;
    };
    const std::pair<GameLevel, const char*> cases[] = {
        {Drawn(1, {"[][][]"}), "editor refuses"},
        {changed([](GameLevel& level) { level.targetType = 3; }), "target"},
        {changed([](GameLevel& level) { level.groupCount = 3; }), "groupCount"},
        {changed([](GameLevel& level) { level.cardList[3].x = 11; }), "too large"},
        {changed([](GameLevel& level) { level.cardList[3].x = 40; }), "too large"},
        {changed([](GameLevel& level) { std::swap(level.cardList[0], level.cardList[1]); }), "drawing order"},
        {changed([](GameLevel& level) { ++level.cardList[0].x; }), "overlap"},
        {Drawn(1, {"[]  [] |   []", "[]     |"}), "rest"},
        {Drawn(5, {"[][][] |  []"}), "row of four"},
        {SoundLevel(4), "fixed point"},
        {Drawn(1, {"[][] |  [] |  []"}), "start over"},
    };
    // A level without a fault reads "passes", which contains none of the expected words, so a
    // check that stops working fails here.
    for (const auto& [level, fault] : cases)
        EXPECT_THAT(AuditLevel(level, GameMode::Main, 10).value_or("passes"), HasSubstr(fault));
    // The same board was refused as level 4 above: the verdict depends on the id too.
    EXPECT_EQ(AuditLevel(SoundLevel(5), GameMode::Main, 10), std::nullopt);

    const GameLevel ninth = SoundLevel(9);
    EXPECT_THAT(AuditDesign(SoundLevel(10), GameMode::Main, &ninth).value_or(""), HasSubstr("harder"));
    EXPECT_THAT(AuditDesign(Drawn(1, {"[][][] |  []"}), GameMode::Main, nullptr).value_or(""), HasSubstr("lopsided"));
}

TEST(Levels, ANearCopyIsFamiliarForAWhileAndACopyForEver)
{
    const CardPositions cards = SoundLevel(1).cardList;
    CardPositions nearCopy = cards;
    ++nearCopy.back().x;
    Likeness likeness;
    likeness.Remember(cards);
    likeness.Remember(Drawn(2, {"[][]"}).cardList);
    // The second argument says how many of the latest boards a near copy is compared with. The
    // original is the second latest, so 2 finds it and 1 does not, while an exact copy is found
    // even with 1.
    EXPECT_TRUE(likeness.IsFamiliar(nearCopy, 2));
    EXPECT_FALSE(likeness.IsFamiliar(nearCopy, 1));
    EXPECT_TRUE(likeness.IsFamiliar(cards, 1));
}

TEST(Levels, ALadderIsTheSameEveryTimeAndSurvivesItsFiles)
{
    const Ladder ladder{GameMode::Act, 10001, 6};
    Shelf shelf;
    for (const GameLevel& level : MakeLevels(ladder, {}, 1))
        shelf["Act_1"][level.id] = level;
    const TempFolder output;
    WriteShelf(shelf, output.Path());

    const Folder stored = ReadFolder(output / "Act_1");
    // The levels are made anew instead of being kept from above, so this compares two runs as well
    // as the trip through the files.
    for (const GameLevel& level : MakeLevels(ladder, {}, 1))
        EXPECT_EQ(stored.at(level.id), level);
}

TEST(Levels, AnOverrideReplacesItsOwnLevelsAndIsChecked)
{
    Shelf shelf{{"Main_1", {{1, SoundLevel(1)}, {2, SoundLevel(2)}}}};
    const TempFolder overrides;
    // Reads the folder at each call, so every WriteShelf below changes what the next call meets.
    const auto apply = [&] { ApplyOverrides(shelf, overrides.Path()); };

    const GameLevel designed = Drawn(2, {"[][]"});
    WriteShelf({{"Main_1", {{2, designed}}}}, overrides.Path());
    apply();
    EXPECT_EQ(shelf["Main_1"], (Folder{{1, SoundLevel(1)}, {2, designed}}));

    // One tile lies squarely on the other, so the only pair can never be taken.
    WriteShelf({{"Main_1", {{2, Drawn(2, {"[] | []"})}}}}, overrides.Path());
    EXPECT_THAT(apply, ThrowsMessage<std::runtime_error>(HasSubstr("level 2: its deal")));
    // The board carries id 2 but is stored under 1.
    WriteShelf({{"Main_1", {{1, designed}}}}, overrides.Path());
    EXPECT_THAT(apply, ThrowsMessage<std::runtime_error>(HasSubstr("entry 0")));
    ASSERT_FALSE(ReplaceFile(overrides / "Main_1/LevelDataGroup_0.asset", "{"));
    EXPECT_THAT(apply, ThrowsMessage<std::runtime_error>(HasSubstr("not a group")));
}

} // namespace
} // namespace mahjong::levels
