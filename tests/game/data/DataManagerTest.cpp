/*
 * Runs the game's data layer inside a live engine and checks what it gives back when files, stored
 * values or indexes are missing, damaged or out of range. The tests plant a fault as a file in the
 * user's resources folder or as a raw value in Prefs, read it through the same calls the game
 * uses, and then look at both the result and the log. Values to compare against are read before a
 * fault is planted, because a user's copy is consulted ahead of the shipped file. Restart() stands
 * between writing and reading where a value has to outlive the session.
 */
#include "game/data/DataManager.h"
#include "core/Files.h"
#include "core/Format.h"
#include "core/Json.h"
#include "engine/render/Capture.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "game/data/PendingRewards.h"
#include "game/data/PlayerDataModule.h"
#include "support/EngineTest.h"

namespace mahjong {
namespace {

// The DataManager hangs from a child of the canvas and has its tables loaded before a test's body
// starts, so a file planted in the body cannot affect that first load.
class GameData : public EngineTest {
protected:
    GameData() : m_Data(CanvasNode().AddChild().Add<DataManager>()) { m_Data->LoadData(); }

    // A null sprite becomes the text "none", so a lookup that should fail can be checked in the
    // same table as those that succeed.
    static std::string NameOf(const Sprite* sprite) { return sprite ? sprite->name : "none"; }

    Ref<DataManager> m_Data;
};

TEST_F(GameData, NumbersPastTheLastLevelWrapIntoTheStoredOnes)
{
    using enum GameMode;
    // Each case is the mode, the number asked for and the id expected. Main stores 10100 levels;
    // past them the expected ids run in a circle from 400 to 1999. So 10101 gives 501, 11599 gives
    // 1999, and 11600 starts again at 400.
    const std::tuple<GameMode, int, int> cases[] = {
        {Main, 1, 1},        {Main, 100, 100},   {Main, 101, 101},    {Main, 10100, 10100}, {Main, 10101, 501},
        {Main, 11599, 1999}, {Main, 11600, 400}, {Daily, 2400, 2400}, {Daily, 2401, 566},   {Sign, 2980, 400}};
    // The value_or lets an absent level be compared by id like the others, instead of an empty
    // optional being dereferenced.
    for (const auto& [mode, number, local] : cases)
        EXPECT_EQ(m_Data->GetLevel(number, mode).value_or(GameLevel()).id, local) << number;
}

TEST_F(GameData, ALevelOfThePlayersThatIsMissingOrMalformedIsLoggedAndTheShippedOneIsRead)
{
    // These have to be read before the copy is written, since afterwards the same calls look into
    // the copy first.
    const std::vector<std::optional<GameLevel>> shipped{
        m_Data->GetLevel(1, GameMode::Main), m_Data->GetLevel(2, GameMode::Main), m_Data->GetLevel(3, GameMode::Main)};
    // Three faults in one group: level 1 is cut off in mid-JSON, level 2 parses but holds nothing
    // of a level, and level 3 has no entry because the list ends after two.
    const Json group{{"m_LevelDataLists", {"{\"id\": ", "{}"}}};
    const auto copy = AppFolders().UserResources() / "Levels/Main_1/LevelDataGroup_0.asset";
    // ReplaceFile returns something that tests true on failure, hence the ASSERT_FALSE.
    ASSERT_FALSE(ReplaceFile(copy, ToJsonText(group)));
    for (const int number : {1, 2, 3}) {
        EXPECT_EQ(m_Data->GetLevel(number, GameMode::Main), shipped.at(std::size_t(number - 1))) << number;
        EXPECT_TRUE(
            m_Log.Contains(Format("The resource {0} is missing or damaged: its level {1}", copy.string(), number)));
    }
    // Level numbers start at 1. Zero and below are not wrapped round like numbers past the end:
    // they give no level, and each of the two calls logs one line.
    for (const int number : {-100, 0})
        EXPECT_FALSE(m_Data->GetLevel(number, GameMode::Main)) << number;
    EXPECT_EQ(m_Log.Count("no playable main level"), 2);
}

TEST_F(GameData, EveryPictureExistsAndAnIndexOutsideItsTableFallsBack)
{
    // Flattening turns nested lists and objects into one level of values, so the loop reaches each
    // picture path wherever it stands in the tables. A loaded sprite carries its path as its name;
    // a path that fails to load shows up as "none".
    const Json pictures = Json(m_Data->Sprites()).flatten();
    for (const Json& path : pictures)
        EXPECT_EQ(NameOf(SpriteLink{path}), path);

    // The style decides the folder that the faces below come from, here tiles2.
    PlayerDataModule::Instance().SetCurrentStyle(2);
    // Ordinary faces run up to 34, flowers are numbered from the hundred and seasons from the two
    // hundred: 104 is the fourth flower. The values 0, 35, 105 and 205 lie just outside those
    // ranges and must give no sprite, not a neighbour's.
    const std::pair<int, const char*> faces[] = {{1, "tiles2/face_1"},
                                                 {34, "tiles2/face_34"},
                                                 {104, "tiles2/flower_4"},
                                                 {201, "tiles2/season_1"},
                                                 {0, "none"},
                                                 {35, "none"},
                                                 {105, "none"},
                                                 {205, "none"}};
    for (const auto& [value, name] : faces)
        EXPECT_EQ(NameOf(m_Data->CardIcon(value)), name);

    // One index lies below the tables and one beyond them. The fallbacks differ: the tile back,
    // the head and the month's trophy come from the first entry, while the background theme is
    // null, which callers have to expect.
    for (const int index : {-1, 99}) {
        PlayerDataModule::Instance().SetCurrentStyle(index);
        PlayerDataModule::Instance().SetBackgroundTheme(index);
        EXPECT_EQ(NameOf(m_Data->BackIcon()), "tiles0/back");
        EXPECT_EQ(m_Data->GameBgTheme(), nullptr);
        EXPECT_EQ(NameOf(m_Data->GetHeadByID(index)), "heads/head_0");
        EXPECT_EQ(NameOf(m_Data->GetDailyMonthData(index).m_Icon), "trophies/month_1_icon");
    }
}

TEST_F(GameData, ACopyOfATableThatDoesNotReadWholeOrIsShortIsNamedAndTheShippedOneReadInstead)
{
    // Ours and shipped: unlike what a player's store holds, nothing of a damaged one is made the best of.
    ASSERT_FALSE(m_Log.Contains("is missing or damaged")) << "the shipped ones read whole";
    // Loaded while no copy exists, this is what each damaged copy must give way to.
    const GameTables shipped = GameTables::Load();
    // The array holds 49 names and is left open on purpose. Closed as it stands it is one name
    // short; closed after a further "z" it has the fifty that a table needs.
    const std::string fiftyNames = R"(["a","b","c","d","e","f","g","h","i","j","a","b","c","d","e","f","g","h","i","j",
        "a","b","c","d","e","f","g","h","i","j","a","b","c","d","e","f","g","h","i","j",
        "a","b","c","d","e","f","g","h","i")";
    // Each case is the file, its damaged text and a piece of the reason that must be logged. One
    // wrong element among good ones, such as the 5 after a valid head, condemns the whole table,
    // and so does a list that reads well but is too short.
    const std::tuple<const char*, std::string, const char*> faults[] = {
        {"SpriteAssets.json", R"({"m_PlayerHeadLists": ["heads/head_0", 5]})", "type must be string"},
        {"SpriteAssets.json", R"({"m_BgThemeLists": [{}, {}, {}, {}], "m_TileLists": [{}, {}, {}]})", "3 tile styles"},
        {"SpriteAssets.json", "{", "parse error"},
        {"RankBotNameGroup.json", R"({"m_BotNameLists": ["Ann", 7, "Bo"]})", "type must be string"},
        {"RankBotNameGroup.json", R"({"m_BotNameLists": )" + fiftyNames + "]}", "49 names"}};
    for (const auto& [file, text, why] : faults) {
        SCOPED_TRACE(text);
        const std::filesystem::path copy = AppFolders().UserResources() / file;
        ASSERT_FALSE(ReplaceFile(copy, text));
        // Load() reads the files anew on each call, so the copy just written is seen without
        // restarting the engine.
        const GameTables read = GameTables::Load();
        // Compared as JSON, which takes in the nested lists as well.
        EXPECT_EQ(Json(read.sprites), Json(shipped.sprites));
        EXPECT_EQ(read.botNames.m_BotNameLists, shipped.botNames.m_BotNameLists);
        EXPECT_EQ(m_Log.Count(Format("The resource {0} is missing or damaged: ", copy.string())), 1);
        EXPECT_TRUE(m_Log.Contains(why));
        // Both have to go before the next case. With the log kept, the second fault of
        // SpriteAssets.json would find two lines for the same path where one is expected.
        std::filesystem::remove(copy);
        m_Log.Clear();
    }

    // A copy that reads whole takes the shipped one's place.
    ASSERT_FALSE(ReplaceFile(AppFolders().UserResources() / "RankBotNameGroup.json",
                             R"({"m_BotNameLists": )" + fiftyNames + R"(, "z"]})"));
    EXPECT_EQ(GameTables::Load().botNames.m_BotNameLists.back(), "z");
}

/// How tall, in units, the topmost mark is that a face draws between `left` and `right` (units from the sprite's left
/// edge): the rows that differ from the blank tile there, down to the first row that does not.
float TopMarkHeight(Node& canvas, const Sprite& face, float left, float right)
{
    constexpr float Scale = 2; // pixels for each unit
    // The node is given the sprite's own size, so pixel positions divided by Scale are units on
    // the face. It is destroyed before returning, which keeps one picture out of the next.
    const auto capture = [&](const Sprite* sprite) {
        Node& node = canvas.AddChild().SetSize(face.size);
        node.Add<Image>().SetSprite(sprite);
        Bitmap picture = CaptureNode(node, Scale);
        node.Destroy();
        return picture;
    };
    const Bitmap drawn = capture(&face);
    // The blank must be of the same style as the face: "tiles2/face_1" is cut at the slash and
    // compared with "tiles2/blank".
    const Bitmap blank = capture(Resources::LoadSprite(face.name.substr(0, face.name.find('/')) + "/blank"));
    // A row counts as inked when a single pixel in the span differs clearly from the blank. The
    // threshold of 120, summed over three channels, passes over slight differences in shade.
    const auto inked = [&](int y) {
        for (int x = int(left * Scale); x < int(right * Scale); ++x) {
            const Pixel a = drawn.At(x, y), b = blank.At(x, y);
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 120)
                return true;
        }
        return false;
    };
    // If nothing is drawn in the span, top runs to the picture's height, the second loop does not
    // start and the result is 0, which fails the caller's minimum.
    int top = 0;
    while (top < drawn.Height() && !inked(top))
        ++top;
    int bottom = top;
    while (bottom < drawn.Height() && inked(bottom))
        ++bottom;
    // Rows become units again: 80 inked rows at a scale of 2 are a mark 40 units tall.
    return float(bottom - top) / Scale;
}

TEST_F(GameData, EveryStyleNumbersItsTilesLargeEnoughToReadOnABoard)
{
    // Boards draw tiles at about 0.64: a numeral or letter under 40 units is then too small for a phone held at arm's
    // length. A new player has the large print, whose suits each bear one numeral as tall as half the face.
    constexpr std::size_t LargePrint = 2;
    const std::vector<CardTheme>& styles = m_Data->Sprites().m_TileLists;
    for (std::size_t style = 0; style < styles.size(); ++style) {
        // The faces 32 to 34 are left out of the measurement.
        for (int value = 1; value <= 31; ++value) {
            const Sprite* face = styles[style].Face(value);
            ASSERT_TRUE(face);
            // Large print is measured across the face; the others in the corner left of the middle column, where
            // a character or a wind is marked.
            const bool large = style == LargePrint && value <= 27;
            // In styles other than the large print, faces 1 to 18 need only exist. From 19 on the
            // corner mark must reach 40 units, about 26 on a board drawn at 0.64.
            if (large || value >= 19) {
                EXPECT_GE(large ? TopMarkHeight(CanvasNode(), *face, 0, 190)
                                : TopMarkHeight(CanvasNode(), *face, 10, 65),
                          large ? 100 : 40)
                    << face->name;
            }
        }
    }
}

TEST_F(GameData, TheLeaderboardsGoalTileIsGildedOnThePlayersOwnStyleOfTile)
{
    // A goal tile lies among the others: where its gilding ends, at the edge of its face and on its thickness, it is
    // the style's own block, not a gold one pasted on.
    constexpr float Scale = 1;
    // At a scale of 1, the pixel positions used below are also units on the sprite.
    const auto capture = [&](const Sprite* sprite) {
        Node& node = CanvasNode().AddChild().SetSize(sprite->size);
        node.Add<Image>().SetSprite(sprite);
        Bitmap picture = CaptureNode(node, Scale);
        node.Destroy();
        return picture;
    };
    const std::vector<CardTheme>& styles = m_Data->Sprites().m_TileLists;
    for (int style = 0; style < std::ssize(styles); ++style) {
        // The goal tile is chosen by the current style, so the style must be set before the icon
        // is asked for.
        PlayerDataModule::Instance().SetCurrentStyle(style);
        const Bitmap blank = capture(Resources::LoadSprite(fmt::format("tiles{}/blank", style)));
        for (int goal = 0; goal < 5; ++goal) {
            const Sprite* tile = m_Data->GetRankGameIconByID(goal);
            ASSERT_TRUE(tile);
            SCOPED_TRACE(tile->name);
            const Bitmap drawn = capture(tile);
            // The face's rim outside the gilded frame, the right-hand side and the bottom of the block.
            for (const auto& [x, y] : {std::pair(4, 120), std::pair(198, 130), std::pair(95, 250)}) {
                // The channels are summed as distances from the blank; a total of 12 leaves room
                // for rounding in the drawing but not for another colour of block.
                const Pixel a = drawn.At(x, y), b = blank.At(x, y);
                EXPECT_LE(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), 12) << x << ", " << y;
            }
            // The gilded frame inside the face's rim.
            const Pixel gilt = drawn.At(10, 120);
            // Gold is high in red and low in blue, whereas white or grey has the two nearly equal.
            // The difference therefore tells gilding from a plain face without fixing an exact
            // colour.
            EXPECT_GE(gilt.r - gilt.b, 120) << int(gilt.r) << " " << int(gilt.g) << " " << int(gilt.b);
        }
    }
}

TEST_F(GameData, ThePlayerKeepsANameAndNeverOwesProps)
{
    // The first call makes up the name. It must also be stored by then, since the same name is
    // expected after the restart.
    const std::string name = PlayerDataModule::Instance().PlayerName();
    EXPECT_THAT(name, testing::MatchesRegex("Player[1-9][0-9]{0,3}"));
    PlayerDataModule::Instance().SetHintPropCount(-2);
    Restart();
    PlayerDataModule& player = PlayerDataModule::Instance();
    EXPECT_EQ(player.PlayerName(), name);
    // With the stored name overwritten, the next read has to make one of the usual form and store
    // it at once, not just return it.
    Prefs().SetString("PlayerName", "");
    const std::string made = player.PlayerName();
    EXPECT_THAT(made, testing::MatchesRegex("Player[1-9][0-9]{0,3}"));
    EXPECT_EQ(Prefs().GetString("PlayerName"), made);
    EXPECT_EQ(player.HintPropCount(), 0);
    // INT_MAX on top of a positive count would overflow an int, so the sum has to be capped at a
    // thousand million before it is stored.
    EXPECT_EQ(player.AddProps(PropType::Shuffle, INT_MAX), 1'000'000'000);
}

TEST_F(GameData, StoredCountsOutOfRangeReadAsTheNearestThatCanBeCountedOnFrom)
{
    PlayerDataModule& player = PlayerDataModule::Instance();
    // Each case is the value stored, the level read and the count read. Levels are held between 1
    // and a thousand million, counts between 0 and the same ceiling.
    for (const auto& [stored, level, count] :
         {std::tuple(0, 1, 0), std::tuple(INT_MIN, 1, 0), std::tuple(INT_MAX, 1'000'000'000, 1'000'000'000)}) {
        // The keys are written straight to the store, past the setters, so the limits must be
        // applied on reading.
        for (const char* key : {"CurrentLevel", "HintPropCount", "UserDataBPlay"})
            Prefs().SetInt(key, stored);
        EXPECT_EQ(player.CurrentLevel(), level);
        EXPECT_EQ(player.BPlay(), count);
        EXPECT_EQ(player.HintPropCount(), count);
        // From a stored INT_MIN, adding one to the raw value would leave the player far below
        // zero; the sum has to start from the corrected 0.
        EXPECT_GT(player.AddProps(PropType::Hint, 1), 0) << "a reward must not vanish into a debt";
    }
}

TEST_F(GameData, EachEarnedChestIsPaidOnce)
{
    const std::vector<RewardInfo> hint{{PropType::Hint, 1}};
    for (int stage = 0; stage < 2; ++stage)
        PendingRewards::Earn(GameMode::None, hint);
    PendingRewards::EarnLevelChest(5);
    PendingRewards::EarnLevelChest(10);
    EXPECT_TRUE(PendingRewards::MarkPaid(GameMode::None, hint));
    // The contents match a chest that is owed, but the occasion does not. Both are part of what
    // identifies an entry.
    EXPECT_FALSE(PendingRewards::MarkPaid(GameMode::Sign, hint)) << "nothing of the sign-in is owed";
    PendingRewards::Pay(GameMode::Rank, hint);

    // The second start must find the same totals as the first: PayAll() has to strike off what it
    // pays in the store, or a restart would pay it again. A new player starts with 3 of each prop.
    for (int start = 0; start < 2; ++start) {
        Restart();
        PendingRewards::PayAll();
        EXPECT_EQ(PlayerDataModule::Instance().HintPropCount(), 3 + 2);
        EXPECT_EQ(PlayerDataModule::Instance().ShufflePropCount(), 3 + 1);
    }
}

TEST_F(GameData, AnOwedChestThatDoesNotReadWholeIsLeftOutOfTheLedger)
{
    // Read in part, the first would be a chest of one shuffle, which a level's chest of one shuffle would strike off.
    Prefs().SetString("PendingRewards",
                      R"([{"occasion":1,"hints":"x","shuffles":1},5,{"occasion":4,"hints":2,"shuffles":0}])");
    EXPECT_FALSE(PendingRewards::MarkPaid(GameMode::Main, {{PropType::Shuffle, 1}}));
    // Just the last entry reads whole, so the payment is its two hints and no shuffle.
    PendingRewards::PayAll();
    EXPECT_EQ(PlayerDataModule::Instance().HintPropCount(), 3 + 2);
    EXPECT_EQ(PlayerDataModule::Instance().ShufflePropCount(), 3);
}

} // namespace
} // namespace mahjong
