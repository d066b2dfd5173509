/*
 * Plays boards through the running game and checks how they are won, lost, retried, saved and
 * resumed. A test lays out its own tiles, or writes a level file or a saved board, then acts
 * through taps and the level's own calls, lets game time pass, and reads the outcome from the
 * panels, the board and the store. A planted level or save has to be in place before the Load() or
 * Enter() that reads it. The start type tells whether the board was resumed, replayed or dealt
 * anew.
 */
#include "support/BoardTest.h"

#include "core/Files.h"
#include "core/Json.h"
#include "game/activity/ActManager.h"
#include "game/data/PlayerDataModule.h"
#include "game/level/AutoTestLevel.h"
#include "game/level/GamePanel.h"

namespace mahjong {
namespace {

// Adds boards and level files to the board fixture. The files go into the user's resources folder,
// where they take the place of the shipped levels.
class LevelFlow : public BoardTest {
protected:
    /// Makes every level of a group this one, as the editor would.
    void ReplaceLevels(const std::string& group, const std::string& text)
    {
        // A group such as "Main_1/LevelDataGroup_0" becomes a file of that name with .asset below
        // Levels.
        const auto file = m_Options.engine.folders.UserResources() / "Levels" / (group + ".asset");
        // The folder need not exist yet, and the write that follows needs it.
        std::filesystem::create_directories(file.parent_path());
        // A hundred copies of the text give the same level whichever entry of the group a level
        // number picks. A failed ASSERT here leaves this helper, not the test that called it.
        ASSERT_FALSE(ReplaceFile(file, ToJsonText({{"m_LevelDataLists", std::vector(100, text)}})));
    }

    /// Two stacks, each with the twin of the other's top tile under its own.
    void StartStuck() { Start({{0, 0, 0}, {0, 0, 1}, {8, 0, 0}, {8, 0, 1}}, {1, 2, 2, 1}); }

    /// Plays a season level of eight loose tiles, which is won by taking the four whose face is 7.
    GameLevel StartSeasonLevelWithTarget()
    {
        GameLevel level{.groupCount = 1, .targetType = 7, .targetCount = 4};
        // Two rows of four with gaps between the columns, all on the bottom layer: tile 5 lands at
        // (4, -2, 0). No tile covers another, so each can be taken from the start.
        for (int i = 0; i < 8; ++i)
            level.cardList.push_back({4 * (i % 4), -2 * (i / 4), 0});
        ReplaceLevels("Act_1/LevelDataGroup_100", level.ToJson());
        StartLevel(40);
        ActManager::Instance().CheckActivitie();
        // Loading reads the file written above; the wait gives the deal time to finish before a
        // test touches the board.
        Level().Load(GameMode::Act, GameController::CurrentLevel, false);
        Game().Wait(3s);
        return level;
    }
};

} // namespace

TEST_F(LevelFlow, AWonLevelIsWonOnceWhateverIsCalledAfterwards)
{
    StartLoose({1, 1});
    Take(Loose(0), Loose(1));
    // The last pair is gone, so the win is decided though its panel is yet to open. Each of these
    // calls could otherwise reopen the board, turn the win into a loss or count it again.
    Level().LockGame(true);
    Level().LockGame(false);
    Level().Revive();
    Level().FailCancel();
    Level().Retry();
    Level().GameOver(true);
    Game().Back();

    EXPECT_TRUE(WaitForPanel("SuccessContent"));
    // One step, even though GameOver(true) was called once more. The saved board must be gone as
    // well, or the finished level could be resumed.
    EXPECT_EQ(Store().GetInt("CurrentLevel"), PlainLevel + 1);
    EXPECT_FALSE(Saved());
}

TEST_F(LevelFlow, ClosingTheFailDialogLeavesTheStuckBoardToUndo)
{
    // A pair beside two stacks, each with the twin of the other's top tile under its own.
    Start({{0, 0, 0}, {4, 0, 0}, {8, 0, 0}, {8, 0, 1}, {12, 0, 0}, {12, 0, 1}}, {5, 5, 1, 2, 2, 1});
    // With the pair gone, the free tiles are a 2 and a 1, each lying on the other's twin, so no
    // move is left.
    Take(Loose(0), Loose(1));
    // The dialog gives the same advice, and the bubble would stick out from under it.
    bool tipShown = false;
    // The condition is evaluated again and again until the close button can be reached, so the
    // flag catches the tip even if it shows for a moment and disappears.
    Game().WaitUntil([&] {
        tipShown |= IsShown("m_ShuffleTip");
        return std::ranges::count(Game().Buttons(), "FailContent/m_BtnClose", &ReachableButton::path) > 0;
    });
    EXPECT_FALSE(tipShown);
    ASSERT_TRUE(TapWhenReady("FailContent/m_BtnClose"));
    Settle();
    EXPECT_TRUE(IsShown("m_ShuffleTip"));
    // A hint that finds no pair says so and costs nothing: the player still has the 3 of the
    // start.
    Press("m_BtnHint");
    EXPECT_TRUE(IsShown("m_No_Hint"));
    EXPECT_EQ(PlayerDataModule::Instance().HintPropCount(), 3);

    // Undo brings back the pair that was taken, so there is a move again and the tip must go.
    Press("m_BtnUndo");
    EXPECT_FALSE(IsShown("m_ShuffleTip"));
    EXPECT_TRUE(Loose(0).IsCanTouch());
}

TEST_F(LevelFlow, AnOutcomeThatIsWaitingEndsWithItsBoard)
{
    StartStuck();
    ASSERT_TRUE(Level().IsLost());
    // The board is already lost but its dialog has not opened. Loading another level in between
    // must cancel it; the wait that follows gives a leftover dialog time to appear over the new
    // board.
    Level().Load(GameMode::Main, 2, false);
    Game().Wait(3s);
    EXPECT_FALSE(Game().IsOpen("FailContent"));
    EXPECT_EQ(Level().CurState(), GameState::Start);
}

TEST_F(LevelFlow, ARetryDealsAnewWhileALostSaveReplaysTheFirstBoard)
{
    StartLevel(8);
    EXPECT_EQ(Level().StartType(), GameStartType::Play);
    // The saved faces serve as the record of a deal, to be compared with the later ones.
    const std::vector<int> dealt = Saved()->valueList;
    Level().Retry();
    ASSERT_TRUE(TestPlayer(Game()).ReachBoard());
    const std::vector<int> retried = Saved()->valueList;
    EXPECT_NE(retried, dealt);
    EXPECT_EQ(Level().GetPlayerLevelCount(), 2);

    // The planted save has one tile and no face for it, so it cannot be resumed. It is written
    // after Quit(), where the leaving board can no longer replace it.
    Quit();
    Store().SetString("LevelHistoryStr",
                      R"({"gameLevel":{"id":8,"groupCount":1,"cardList":[[0,0,0]]},"valueList":[]})");
    Enter();
    EXPECT_EQ(Level().StartType(), GameStartType::Replay);
    // The replay brings back the most recent deal, that of the retry, and counts as a third play
    // of the level.
    EXPECT_EQ(Saved()->valueList, retried);
    EXPECT_EQ(Level().GetPlayerLevelCount(), 3);
}

TEST_F(LevelFlow, TheBoardTakesNoInputWhileARetryWaitsForItsAd)
{
    StartLoose({1, 1}, 8);
    Game().Wait(10s);
    Level().Retry();
    ASSERT_TRUE(Level().IsWaitingForRetry());
    // The tile is free by its position; it is the pending retry that locks it. A move made now
    // would belong to a board about to be replaced.
    EXPECT_FALSE(Loose(0).IsCanTouch());
    ASSERT_TRUE(TestPlayer(Game()).ReachBoard());
    EXPECT_EQ(Level().LevelID(), 8);
    EXPECT_EQ(Board().RemainingCardCount(), Level().LevelGemCount());
}

TEST_F(LevelFlow, ALevelThatCannotBeDealtSendsThePlayerBackAndChangesNothing)
{
    // A level of the player's own that is missing gives way to the shipped one, which the journeys show.
    const GameLevel neverDealt{1, 3, {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {1, 1, 1}, {1, 1, 2}, {8, 0, 0}}};
    // At first the top of the stack and the lone tile at 8 are free. Once they are taken, the
    // middle tile still covers the other three and is the sole free one, so no order of pairs
    // clears the layout. Level 201 is the first of the third hundred, hence group 2.
    ReplaceLevels("Main_1/LevelDataGroup_2", neverDealt.ToJson());
    StartLoose({1, 1, 2, 2});
    // The second round shows that the first failure left nothing behind: the player gets back to
    // the old board and can run into the same level again.
    for (int tries = 0; tries < 2; ++tries) {
        // Taken before each attempt, to show that the failed load neither removed nor replaced the
        // save.
        const auto saved = Saved();
        Level().Load(GameMode::Main, 201, false);
        EXPECT_TRUE(WaitForPanel("HomePanel"));
        EXPECT_FALSE(Game().IsOpen("GamePanel"));
        EXPECT_TRUE(Game().Find("MessagePanel"));
        EXPECT_EQ(Store().GetInt("CurrentLevel"), PlainLevel);
        EXPECT_EQ(Saved(), saved);
        ASSERT_TRUE(TestPlayer(Game()).ReachBoard());
    }
}

TEST_F(LevelFlow, AnActivityTargetWinsWithTilesLeftAndNoneOfThemIsSaved)
{
    StartSeasonLevelWithTarget();

    // The card list is a copy, so erasing the other faces from it leaves the board alone. Each
    // call takes one pair of the goal's tiles.
    const auto takeTargets = [&] {
        CardGroup::Cards cards = Board().cardGroup()->GetCardList();
        std::erase_if(cards, [](const Ref<Card>& card) { return card->Value() != 7; });
        Take(*cards.at(0), *cards.at(1));
        Settle();
    };
    takeTargets();
    EXPECT_EQ(Saved(GameMode::Act)->FindTargetCount, 2);
    // Undo has to take back the progress towards the goal along with the tiles, or the pair could
    // be counted twice.
    Press("m_BtnUndo");
    EXPECT_EQ(Saved(GameMode::Act)->FindTargetCount, 0);
    takeTargets();
    takeTargets();
    EXPECT_EQ(Board().Score(), 0);
    // The goal of four is met with the other four tiles still lying there. Quitting after that
    // must not save them as an unfinished board.
    EXPECT_EQ(Board().RemainingCardCount(), 4);
    EXPECT_EQ(ActManager::Instance().GetCurLevel(), 2);
    Quit();
    EXPECT_FALSE(Saved(GameMode::Act));
}

TEST_F(LevelFlow, ASavedBoardResumesOnlyWhenItsLayoutFacesAndGoalReadWhole)
{
    // Four tiles side by side, with an unknown key, as an older or newer release might leave them.
    const std::string sound = R"({"gameLevel":{"id":3,"groupCount":1,"cardList":[[-3,0,0,0],[-1,0,0,0],[1,0,0,0],)"
                              R"([3,0,0,0]],"targetType":0,"targetCount":0},"Score":40,"GameTime":12.5,)"
                              R"("valueList":[1,1,2,2],"RankCardID":0,"RankCardCount":0,"extra":1})";
    // Replaces the first occurrence of a part in the sound text. A part that does not occur makes
    // replace() throw, so a mistyped case cannot pass unnoticed.
    const auto damaged = [&](std::string_view part, std::string_view by) {
        std::string text = sound;
        return text.replace(text.find(part), part.size(), by);
    };
    StartLevel(PlainLevel);
    // The size of the shipped level tells a fresh deal from the saved four tiles.
    const int shippedTiles = Level().LevelGemCount();
    // Among the cases are a tile that is text, two tiles in one place, a face that is text and
    // five faces for four tiles. One such fault is enough to refuse the board.
    for (const std::string& text :
         {damaged("[-1,0,0,0]", R"("x")"), damaged("[-1,0,0,0]", "[1,0,0,0]"), damaged("[1,0,0,0]", "[1,0,1,0]"),
          damaged(R"("targetType":0)", R"("targetType":"0")"), damaged("[1,1,2,2]", R"([1,1,"x",2])"),
          damaged("[1,1,2,2]", "[1,1,2,2,3]"), damaged(R"("RankCardID":0)", R"("RankCardID":"y")"),
          damaged(R"("groupCount":1)", R"("groupCount":null)"), damaged(R"(,"RankCardCount":0)", ""),
          damaged(R"("RankCardID":0,)", "")}) {
        SCOPED_TRACE(text);
        // The text is planted between leaving and entering, after anything the leaving board may
        // save and before the next one reads it. Clearing the log makes sure the message comes
        // from this case.
        Quit();
        Store().SetString("LevelHistoryStr", text);
        m_Log.Clear();
        Enter();
        EXPECT_NE(Level().StartType(), GameStartType::Continue);
        EXPECT_EQ(Board().RemainingCardCount(), shippedTiles);
        EXPECT_TRUE(m_Log.Contains("A saved board is ignored"));
    }

    // The score, the clock and the use counts stand alone: one that doesn't read costs itself.
    Quit();
    // Compare the cases above: here the board goes on with its four tiles, the score alone falls
    // back to 0, and the log names the member.
    Store().SetString("LevelHistoryStr", damaged(R"("Score":40)", R"("Score":"x")"));
    Enter();
    EXPECT_EQ(Level().StartType(), GameStartType::Continue);
    EXPECT_EQ(Board().RemainingCardCount(), 4);
    EXPECT_EQ(Board().Score(), 0);
    EXPECT_TRUE(m_Log.Contains("LevelHistoryData.Score"));
}

TEST_F(LevelFlow, ASeasonBoardWhoseGoalCountDoesNotReadIsDealtAnew)
{
    GameLevel level = StartSeasonLevelWithTarget();
    // The helper returns the level as it was written, not as it was loaded, so the id is taken
    // from the saved board to make the planted one belong to the same level.
    const int id = Saved(GameMode::Act)->gameLevel.id;

    // The four goal tiles are taken, and the count that says so doesn't read.
    level.id = id;
    // The faces given to these four tiles include no 7. Were the board resumed with the count
    // taken as 0, the goal could not be reached any more.
    level.cardList.resize(4);
    const Json board = ParseJson(LevelHistoryData{.gameLevel = level, .valueList = {1, 1, 2, 2}}.ToJson());
    // The numbers are given as text, once in the count of goal tiles found and once in the goal
    // itself. The first member stands at the top of the save, the second inside gameLevel.
    for (const auto& [member, value] : {std::pair<const char*, Json>{"FindTargetCount", "4"}, {"targetType", "7"}}) {
        SCOPED_TRACE(member);
        Json damaged = board;
        (damaged.contains(member) ? damaged[member] : damaged["gameLevel"][member]) = value;
        Store().SetString("ActHistoryData", ToJsonText(damaged));
        Level().Load(GameMode::Act, GameController::CurrentLevel, false);
        Game().Wait(3s);
        EXPECT_NE(Level().StartType(), GameStartType::Continue);
        EXPECT_EQ(Board().RemainingCardCount(), 8);
    }
}

TEST_F(LevelFlow, EveryKindOfBoardResumesWithTilesHalfOverEachOtherAndIsDealtAnewWhenItCanNotBeWon)
{
    // By default a case has no goal tile and is expected to be refused.
    struct Case {
        CardPositions places;
        std::vector<int> faces;
        int targetType = GameLevel::All;
        bool resumes = false;
    };
    const CardPositions four{{0, 0, 0}, {4, 0, 0}, {8, 0, 0}, {12, 0, 0}};
    // The refused ones have an odd number of tiles, four faces without a pair, and a goal one past
    // the last face.
    const Case cases[] = {
        // As the editor places a tile clicked beside another: half over it.
        {{{0, 0, 0}, {1, 0, 0}, {4, 0, 0}, {6, 1, 0}}, {1, 1, 2, 2}, GameLevel::All, true},
        {four, {35, 35, 36, 36}, GameLevel::All, true},
        {{{0, 0, 0}, {4, 0, 0}, {8, 0, 0}}, {1, 1, 2}},
        {four, {5, 6, 7, 8}},
        {four, {1, 1, 2, 2}, CardConstant::CardTypeSize + 1},
    };
    // This opens the season, which the Act round of the loop needs.
    StartSeasonLevelWithTarget();
    for (const GameMode mode : {GameMode::Main, GameMode::Daily, GameMode::Act}) {
        Level().Load(mode, GameController::CurrentLevel, false);
        Game().Wait(3s);
        // The mode's own level is counted before a save is planted, since a refused save must lead
        // back to exactly that many tiles.
        const int dealt = Level().LevelGemCount();
        for (const Case& each : cases) {
            const LevelHistoryData board{.gameLevel = {Level().LevelID(), 1, each.places, each.targetType, 2},
                                         .valueList = each.faces};
            SCOPED_TRACE(std::string(LowerCaseName(mode)) + " " + board.ToJson());
            Store().SetString(LevelHistoryData::KeyOf(mode), board.ToJson());
            Level().Load(mode, GameController::CurrentLevel, false);
            Game().Wait(3s);
            EXPECT_EQ(Level().StartType() == GameStartType::Continue, each.resumes);
            EXPECT_EQ(Board().RemainingCardCount(), each.resumes ? 4 : dealt);
            // A board that cannot be won is replaced before play; it must not come up and be
            // declared lost.
            EXPECT_FALSE(Game().IsOpen("FailContent"));
        }
    }
}

TEST_F(LevelFlow, ABoardResumesInTheShadesItWasDealtInThoughItsLevelClaimsMoreLayers)
{
    // The tiles lie on two layers while the level is written with a groupCount of five.
    const CardPositions places{{0, 0, 0}, {4, 0, 0}, {8, 0, 0}, {12, 0, 0}, {0, 0, 1}, {8, 0, 1}};
    ReplaceLevels("Main_1/LevelDataGroup_0", GameLevel{.groupCount = 5, .cardList = places}.ToJson());
    StartLevel(PlainLevel);
    ASSERT_EQ(Level().StartType(), GameStartType::Play);
    const Color top = At(0, 0, 1).Shade();
    const Color bottom = At(4, 0).Shade();
    // A tile on the upper layer in use has the full shade, though the claimed count would allow
    // layers above it. The resumed board must arrive at the same shades from its save.
    EXPECT_EQ(top, Color::White());

    Enter();
    ASSERT_EQ(Level().StartType(), GameStartType::Continue);
    EXPECT_EQ(At(0, 0, 1).Shade(), top);
    EXPECT_EQ(At(4, 0).Shade(), bottom);
}

TEST_F(LevelFlow, ThePauseDialogOpensOnlyOverABoardInPlay)
{
    // A local file takes the place of the remote settings and turns the automatic pause on. It is
    // set before the board starts.
    const auto remote = m_Folder / "remote.json";
    ASSERT_FALSE(ReplaceFile(remote, R"({"remote_auto_pause": 1})"));
    OverrideSettings(ToJsonText({{"remote_config", remote.string()}}));
    StartLoose({1, 1});
    // Sends the game to the background and back, and tells whether the dialog came up.
    const auto pausesOnReturn = [&] {
        Game().Pause();
        Game().Resume();
        return Game().IsOpen("SettingDialog");
    };
    // The cleared flag holds back a single return: the second one, with nothing changed in
    // between, opens the dialog.
    GamePanel::Instance()->m_IsShowPause = false;
    EXPECT_FALSE(pausesOnReturn());
    ASSERT_TRUE(pausesOnReturn());

    Game().Wait(1s);
    Game().Back();
    Settle();
    // Taking the last pair wins the board, after which a return must not put the pause dialog over
    // the result.
    Take(Loose(0), Loose(1));
    EXPECT_FALSE(pausesOnReturn());
}

TEST_F(LevelFlow, TheAutomaticWalkStopsAtTheLastStoredLevel)
{
    StartLevel(10'098);
    Level().Owner().Add<AutoTestLevel>().m_IsStart = true;
    // The checks fall 3.5 and 6.5 seconds after the start and expect one more level each time, up
    // to 10100, the last that is stored under its own number.
    Game().Wait(3.5s);
    EXPECT_EQ(Level().LevelID(), 10'099);
    Game().Wait(3s);
    EXPECT_EQ(Level().LevelID(), 10'100);
}

} // namespace mahjong
