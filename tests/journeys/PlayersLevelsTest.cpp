// Levels and boards that the player's own files hold: a level group in the folder where the editor saves, and the
// boards in progress in the store. What can't be played gives way to what can, and says so.
#include "core/Files.h"
#include "core/Format.h"
#include "game/board/CardController.h"
#include "game/daily/DailyPuzzleUtility.h"
#include "game/level/GameController.h"
#include "game/rank/RankManager.h"
#include "rules/LevelDataGroup.h"
#include "support/ProgressionTest.h"

namespace mahjong {
namespace {

/// The main and daily levels are opened by a player at main level 12, the season's by one at 16 who is at its 13th.
constexpr int MainLevel = 12;
constexpr int SeasonLevel = 13;
constexpr int SeasonLevelGroup = 1;

class PlayersLevels : public ProgressionTest {
protected:
    struct Opened {
        std::filesystem::path group; ///< Relative to the resources.
        int local = 0;               ///< The level's number within its folder.
    };

    Opened LevelOf(GameMode mode) const
    {
        const auto at = [](std::string_view folder, int local) {
            return Opened{Format("Levels/{0}/{1}", folder, LevelDataGroup::FileNameOf(local)), local};
        };
        if (mode == GameMode::Act)
            return at(Format("Act_{0}", SeasonLevelGroup), SeasonLevelGroup * 10'000 + SeasonLevel);
        if (mode == GameMode::Daily)
            return at("Daily", DailyPuzzleUtility::GetDailyPuzzleLevelIdByDate(m_Options.engine.utcNow.value()));
        return at("Main_1", MainLevel);
    }

    LevelDataGroup ShippedGroup(GameMode mode) const
    {
        return LevelDataGroup::Parse(ReadFile(m_Options.engine.folders.resources / LevelOf(mode).group).value())
            .value();
    }

    GameLevel ShippedLevel(GameMode mode) const
    {
        return GameLevel::Parse(ShippedGroup(mode).TextOf(LevelOf(mode).local)).value();
    }

    /// Writes the player's copy of the mode's group; the path that the log names it by.
    std::filesystem::path PutPlayersGroup(GameMode mode, const LevelDataGroup& group)
    {
        const auto file = m_Options.engine.folders.UserResources() / LevelOf(mode).group;
        std::filesystem::create_directories(file.parent_path());
        EXPECT_FALSE(ReplaceFile(file, group.ToJson()));
        return file;
    }

    /// A player of a new store goes from home to the mode's level of today, by the buttons.
    void Prepare(GameMode mode)
    {
        TestPlayer::Prepare(Store(), mode == GameMode::Act ? 16 : MainLevel);
        Store().SetString("AdsModel", R"({"buyNoAds":true})");
        Store().SetString(
            "SignInData",
            R"({"m_IsUnlock":true,"m_CurDay":7,"m_RewardDayLists":[1,2,3,4,5,6,7],"m_IsAllComplete":true})");
        if (mode == GameMode::Act)
            Store().SetString("ActSaveData", Format(R"({"m_Season":4,"m_State":1,"m_EndTime":"{0}",)"
                                                    R"("m_NextStartTime":"{0}","m_CurLevel":{1},"m_LevelGroupId":{2}})",
                                                    "2026-03-02T12:00:00Z", SeasonLevel, SeasonLevelGroup));
    }

    /// True when a board of the mode lies ready; false when the player is sent home.
    testing::AssertionResult Open(GameMode mode)
    {
        Boot();
        if (mode == GameMode::Act) {
            if (auto tapped = TapWhenReady("ActStartDialog/m_PlayBtn"); !tapped)
                return tapped;
            if (auto tapped = TapWhenReady("ActPanel/m_PlayBtn"); !tapped)
                return tapped;
        } else {
            ReachHome();
            if (auto tapped = TapWhenReady(mode == GameMode::Main ? "HomePanel/m_BtnLevel" : "HomePanel/m_BtnDaily");
                !tapped)
                return tapped;
            if (mode == GameMode::Daily) {
                if (auto tapped = TapWhenReady("DailyPuzzleUI/m_BtnPlay"); !tapped)
                    return tapped;
            }
        }
        TestPlayer player(Game());
        if (!Game().WaitUntil([&] { return player.IsBoardReady(); }, 15s))
            return testing::AssertionFailure() << "no board: " << Game().Panels().back();
        if (Level().GetGameMode() != mode)
            return testing::AssertionFailure() << "a board of another mode";
        Game().Wait(3s);
        return testing::AssertionSuccess();
    }

    static GameController& Level() { return *GameController::Instance(); }
    static CardController& Board() { return *CardController::Instance(); }
    std::string GoalStrip() { return Game().Find("m_ActGameTitleUI/m_TargetText")->Get<Text>()->GetText(); }
};

TEST_F(PlayersLevels, ALevelOfTheirsThatDoesNotReadIsNamedAndTheShippedOneIsPlayed)
{
    const auto damages = {
        std::pair<const char*, std::function<void(LevelDataGroup&, std::string&, GameLevel)>>{
            "one tile dropped",
            [](LevelDataGroup&, std::string& text, GameLevel level) {
                level.cardList.pop_back();
                text = level.ToJson();
            }},
        {"a tile on the layer equal to groupCount",
         [](LevelDataGroup&, std::string& text, GameLevel level) {
             level.cardList.back().layer = level.groupCount;
             text = level.ToJson();
         }},
        {"garbage", [](LevelDataGroup&, std::string& text, GameLevel) { text = "garbage{"; }},
        {"a face goal beyond its tiles",
         [](LevelDataGroup&, std::string& text, GameLevel level) {
             level.cardList.resize(4);
             level.targetType = 7;
             level.targetCount = 100;
             text = level.ToJson();
         }},
        {"only ten entries", [](LevelDataGroup& group, std::string&, GameLevel) { group.m_LevelDataLists.resize(10); }},
    };
    for (const GameMode mode : {GameMode::Main, GameMode::Act, GameMode::Daily}) {
        const Opened level = LevelOf(mode);
        const GameLevel shipped = ShippedLevel(mode);
        for (const auto& [damage, apply] : damages) {
            SCOPED_TRACE(Format("{0}: {1}", LowerCaseName(mode), damage));
            ASSERT_GE(LevelDataGroup::EntryOf(level.local), 10u) << "the short group would still hold the level";
            LevelDataGroup group = ShippedGroup(mode);
            apply(group, group.m_LevelDataLists.at(LevelDataGroup::EntryOf(level.local)), shipped);
            const std::filesystem::path file = PutPlayersGroup(mode, group);
            Store().DeleteAll();
            Prepare(mode);
            m_Log.Clear();

            const testing::AssertionResult played = Open(mode);
            EXPECT_TRUE(played);
            if (played) {
                EXPECT_EQ(Level().LevelGemCount(), std::ssize(shipped.cardList));
                EXPECT_EQ(Level().GetGameLevel().targetCount, shipped.targetCount);
            }
            EXPECT_EQ(m_Log.Count(
                          Format("The resource {0} is missing or damaged: its level {1}", file.string(), level.local)),
                      1);
            Quit();
            std::filesystem::remove(file);
        }
    }
}

TEST_F(PlayersLevels, ASeasonBoardThatWantsMoreGoalTilesThanItHoldsIsDealtAnew)
{
    const GameLevel shipped = ShippedLevel(GameMode::Act);
    ASSERT_TRUE(shipped.IsValueTarget() || shipped.IsFlipTarget()) << "the season's level has a goal";
    for (const int goal : {2, 100}) {
        SCOPED_TRACE(goal);
        Store().DeleteAll();
        Prepare(GameMode::Act);
        // Four tiles, two of them the goal's face; none taken yet.
        const GameLevel board{SeasonLevel, 1, {{0, 0, 0}, {4, 0, 0}, {8, 0, 0}, {12, 0, 0}}, 7, goal};
        Store().SetString(LevelHistoryData::KeyOf(GameMode::Act),
                          LevelHistoryData{.gameLevel = board, .valueList = {7, 7, 1, 1}}.ToJson());
        ASSERT_TRUE(Open(GameMode::Act));
        if (goal == 2) {
            EXPECT_EQ(Level().StartType(), GameStartType::Continue);
            EXPECT_EQ(GoalStrip(), "<color=#73FF64>0</color>/2");
        } else {
            EXPECT_NE(Level().StartType(), GameStartType::Continue);
            EXPECT_EQ(Board().RemainingCardCount(), std::ssize(shipped.cardList));
            EXPECT_EQ(GoalStrip(), Format("<color=#73FF64>0</color>/{0}", shipped.targetCount));
        }
        Quit();
    }
}

/// A saved board's count of the contest's tiles is what its deal held of that face: the tiles of it left, and those
/// taken, which go in pairs and are no more than a deal of the layout holds of one face. A count that the board rules
/// out is one that doesn't read, and the level is dealt anew.
TEST_F(PlayersLevels, ABoardThatCountsMoreContestTilesThanItWasDealtIsDealtAnew)
{
    const struct {
        int level;
        int face;
        int counted;
        bool resumes;
    } cases[] = {
        {30, 9, 2, true},   {30, 9, 4, true},   {40, 5, 4, true},   {30, 9, 3, false},         {30, 9, 6, false},
        {30, 9, 90, false}, {40, 5, 90, false}, {30, 5, 90, false}, {30, 9, 1'000'000, false},
    };
    for (const auto& [level, face, counted, resumes] : cases) {
        SCOPED_TRACE(Format("level {0}, {1} tiles of face {2}", level, counted, face));
        Store().DeleteAll();
        // One pair left, of face 9.
        TestPlayer::Prepare(Store(), level, {{0, 0, 0}, {4, 0, 0}}, {9, 9});
        LevelHistoryData board = LevelHistoryData::Parse(Store().GetString("LevelHistoryStr")).value();
        board.RankCardID = face;
        board.RankCardCount = counted;
        Store().SetString("LevelHistoryStr", board.ToJson());
        Boot();
        RankManager::Instance().CheckRankActive();
        ReachHome();
        const int before = RankManager::Instance().m_RankData.m_Score;
        ASSERT_TRUE(TapWhenReady("HomePanel/m_BtnLevel"));
        TestPlayer player(Game());
        ASSERT_TRUE(player.ReachBoard());
        EXPECT_EQ(Level().StartType() == GameStartType::Continue, resumes);
        const int dealt = Board().RankCardCount();
        ASSERT_TRUE(player.WinLevel());
        Game().Wait(3s);
        const int gained = RankManager::Instance().m_RankData.m_Score - before;
        EXPECT_EQ(gained, resumes ? counted : dealt);
        EXPECT_LE(gained, 4) << "more tiles than a deal of the level holds of one face";
        Quit();
    }
}

} // namespace
} // namespace mahjong
