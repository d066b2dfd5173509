/*
 * Plays a season from its start dialog over the map to the win screen, and checks levels, medals
 * and stored data when time runs out, the game restarts or the season's record is damaged. The
 * first fixture writes the record and then boots, so that the game finds it at start; the tests
 * tap on from there and move the clock where they need the season to be over. The second fixture
 * plays one journey on a sound record and again on damaged copies, and expects the same standings
 * from both.
 */
#include "core/Format.h"
#include "core/Json.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "foundation/panels/UIManager.h"
#include "foundation/storage/GameDefine.h"
#include "game/activity/ActItemWay.h"
#include "game/activity/ActLevelItem.h"
#include "game/activity/ActManager.h"
#include "game/activity/ActSeasonTrophyItem.h"
#include "game/board/CardController.h"
#include "game/level/GameController.h"
#include "support/GameTest.h"
#include "support/TestPlayer.h"

#include <string>
#include <tuple>
#include <vector>

namespace mahjong {
namespace {

using testing::ElementsAre;

class Season : public GameTest {
protected:
    bool m_ShowsAds = false; ///< Without them, no interstitial comes before a result.

    /// Boots into a season that ends at noon tomorrow, and waits for its start dialog.
    void Start(int season, int level)
    {
        TestPlayer::Prepare(Store(), 16);
        // Read here, ahead of the boot, so a test that wants ads sets the flag before it calls
        // Start or StartLevel.
        if (!m_ShowsAds)
            Store().SetString("AdsModel", R"({"buyNoAds":true})");
        Store().SetString(
            "SignInData",
            R"({"m_IsUnlock":true,"m_CurDay":7,"m_RewardDayLists":[1,2,3,4,5,6,7],"m_IsAllComplete":true})");
        // `{1}` fills both the end and the next start, so there is no gap between seasons: a test
        // that skips 24 hours passes both at once.
        Store().SetString("ActSaveData", Format(R"({"m_Season":{0},"m_State":1,"m_EndTime":"{1}",)"
                                                R"("m_NextStartTime":"{1}","m_CurLevel":{2},"m_LevelGroupId":1})",
                                                season, "2026-03-02T12:00:00Z", level));
        Boot();
        ASSERT_TRUE(WaitForPanel("ActStartDialog"));
    }

    void StartLevel(int season, int level)
    {
        Start(season, level);
        ASSERT_TRUE(TapWhenReady("ActStartDialog/m_PlayBtn"));
        ASSERT_TRUE(TapWhenReady("ActPanel/m_PlayBtn"));
    }

    /// Up to a win screen that takes input.
    void Win()
    {
        ASSERT_TRUE(TestPlayer(Game()).WinLevel());
        ASSERT_TRUE(WaitForPanel("ActSuccessPanel"));
        Game().Wait(2s);
    }

    // A missing node and an inactive one both count as not shown.
    bool Shows(std::string_view path) { return Game().Find(path) && Game().Find(path)->IsActiveInScene(); }
    // The path must exist and have a text at or below it; neither is checked.
    std::string TextOf(std::string_view path) { return Game().Find(path)->GetInChildren<Text>()->GetText(); }
    // Asks the controller on each call, so after a tap on the next button it gives the new level.
    static const GameLevel& Level() { return GameController::Instance()->GetGameLevel(); }

    // Compared with ElementsAre, which also fails on an extra button, so a test pins down the
    // whole choice the player has.
    std::vector<std::string> ButtonNames()
    {
        std::vector<std::string> names;
        for (const ReachableButton& button : Game().Buttons())
            names.push_back(button.name);
        return names;
    }

    /// How much of the way that leaves a level is lit; -1 when it is out of view.
    float LitShare(int level)
    {
        // Inactive rows are passed over, and a row without a way for this level gives null. That
        // keeps -1, out of view, apart from 0, in view but unlit.
        for (const ActLevelItem* row : Game().Find("ActPanel")->GetAllInChildren<ActLevelItem>()) {
            if (row->IsActive() && row->GetActItemWay(level))
                return row->GetActItemWay(level)->LitShare();
        }
        return -1;
    }
};

TEST_F(Season, LevelsOfEveryTargetLeadToAMedalOnTheWall)
{
    StartLevel(4, 17);
    std::vector<int> targets;
    for (int level = 17; level < 20; ++level) {
        // Value targets are folded into 1 whatever their type, so levels 17 to 19 must give Flip,
        // All and one value target, in whichever order.
        targets.push_back(Level().IsValueTarget() ? 1 : Level().targetType);
        EXPECT_EQ(Level().id, level);
        Win();
        EXPECT_THAT(ButtonNames(), ElementsAre("m_NextBtn", "m_BackBtn"));
        Game().Tap("ActSuccessPanel/m_NextBtn");
    }
    EXPECT_THAT(targets, testing::UnorderedElementsAre(GameLevel::Flip, GameLevel::All, 1));

    // The last tap in the loop led on from level 19, so this wins level 20, which offers a medal
    // in place of a next level.
    Win();
    EXPECT_THAT(ButtonNames(), ElementsAre("m_ContinueBtn"));
    Game().Back();
    Game().Wait(1s);
    Game().Back();
    // Two Backs leave the trophy panel standing over the map, so the medal cannot be passed by.
    EXPECT_THAT(Game().Panels(), ElementsAre("Prefabs/ActPanel", "Prefabs/ActCollectTrophyPanel"));
    EXPECT_EQ(LitShare(19), 1);
    // The way out of level 20 stays dark though the level is won; collecting the medal is what
    // lights it.
    EXPECT_EQ(LitShare(20), 0);

    ASSERT_TRUE(TapWhenReady("ActPanel/m_CollectBtn"));
    EXPECT_EQ(LitShare(20), 1);
    EXPECT_EQ(LitShare(21), 0);
    ASSERT_TRUE(WaitForPanel("DailyTrophyUI"));
    EXPECT_TRUE(Shows("DailyTrophyUI/m_ListJourney/m_TrophyIconObj"));
    EXPECT_EQ(Store().GetString("CollectMedalsList"), "[10]");

    Game().Back();
    Game().Wait(1s);
    Game().Back();
    Game().Wait(2s);
    EXPECT_THAT(Game().Panels(), ElementsAre("Prefabs/HomePanel"));
    // Still the level that Start prepared: four season wins have not moved the main game on.
    EXPECT_EQ(Store().GetInt("CurrentLevel"), 16);
}

TEST_F(Season, TheWinScreenWaitsForAnInterstitial)
{
    m_ShowsAds = true;
    StartLevel(4, 3);
    ASSERT_TRUE(TestPlayer(Game()).WinLevel());
    ASSERT_TRUE(Game().WaitUntil([&] { return Shows("SampleInterstitial"); }, 5s));
    // Time passes with the ad up, to show that the win screen does not open by itself behind it.
    Game().Wait(3s);
    EXPECT_THAT(ButtonNames(), ElementsAre("m_BtnAdClose", "m_BtnAdContinue"));
    EXPECT_THAT(Game().Panels(), ElementsAre("Prefabs/GamePanel"));

    Game().Back();
    ASSERT_TRUE(WaitForPanel("ActSuccessPanel", 3s));
    ASSERT_TRUE(TapWhenReady("ActSuccessPanel/m_NextBtn"));
    EXPECT_EQ(Level().id, 4);
}

TEST_F(Season, ABoardThatWasLeftIsContinuedFromTheMapAfterARestart)
{
    StartLevel(4, 3);
    TestPlayer player(Game());
    ASSERT_TRUE(player.ReachBoard() && player.TakePair());
    // Two tiles fewer than at the deal, so a level dealt afresh would fail the last check.
    const int tiles = CardController::Instance()->RemainingCardCount();
    Restart();

    ASSERT_TRUE(TapWhenReady("HomePanel/m_Btn"));
    EXPECT_EQ(TextOf("ActPanel/m_PlayBtn"), Localize("k_continue"));
    ASSERT_TRUE(TapWhenReady("ActPanel/m_Btn"));
    EXPECT_EQ(CardController::Instance()->RemainingCardCount(), tiles);
}

TEST_F(Season, TheLastLevelGivesItsMedalAndEndsTheSeason)
{
    StartLevel(4, 90);
    Win();
    EXPECT_THAT(ButtonNames(), ElementsAre("m_BackBtn"));
    Game().Tap("ActSuccessPanel/m_BackBtn");
    ASSERT_TRUE(WaitForPanel("ActCollectTrophyPanel"));
    EXPECT_FALSE(Shows("ActPanel/m_PlayBtn"));
    ASSERT_TRUE(TapWhenReady("ActPanel/m_CloseBtn"));
    Game().Wait(3s);
    // The clock has not been moved, so it is the last level, not the end time, that takes the
    // season off the home screen.
    EXPECT_FALSE(Shows("HomePanel/m_ActHomeItem"));
    EXPECT_EQ(Store().GetString("CollectMedalsList"), "[12]");
}

TEST_F(Season, TimeRunningOutOnTheMapEndsPlay)
{
    Start(4, 5);
    ASSERT_TRUE(TapWhenReady("ActStartDialog/m_PlayBtn"));
    Game().Wait(3s);
    // Taken while the level can still be tapped: its position is needed after time has run out,
    // when the button may no longer be listed.
    const auto buttons = Game().Buttons();
    const auto level = std::ranges::find(buttons, "m_Btn", &ReachableButton::name);
    ASSERT_NE(level, buttons.end());
    Game().Skip(24h);
    Game().Wait(1.1s);
    EXPECT_EQ(TextOf("ActPanel/time"), Localize("k_finish"));
    EXPECT_FALSE(Shows("ActPanel/m_PlayBtn"));
    Game().Tap(level->center);
    EXPECT_THAT(Game().Panels(), ElementsAre("Prefabs/ActPanel"));
}

TEST_F(Season, OneThatOpensAsALevelEndsGoesOnFromItsOwnFirstLevel)
{
    // Season 3 ends and the next one starts while level 7 is on the board, so the next button
    // leads to level 1 of season 4 and not to level 8.
    StartLevel(3, 7);
    Game().Skip(24h);
    Win();
    Game().Tap("ActSuccessPanel/m_NextBtn");
    EXPECT_EQ(ActManager::Instance().GetSeason(), 4);
    EXPECT_EQ(Level().id, 1);
}

TEST_F(Season, ALevelLostAsOneOpensAndThenRevivedIsNoLevelOfIt)
{
    Store().SetInt("ShufflePropCount", 5);
    StartLevel(3, 7);
    TestPlayer player(Game());
    ASSERT_TRUE(player.ReachBoard());
    Game().Skip(24h);
    GameController::Instance()->GameOver(false);
    ASSERT_TRUE(player.ReachBoard() && player.TakePair());
    ASSERT_EQ(Level().id, 7);
    // Season 4 is open by now but the board is still level 7 of season 3, so the pair just taken
    // must not be kept as a board of the new season.
    EXPECT_EQ(Store().GetString("ActHistoryData"), "");

    Win();
    Game().Tap("ActSuccessPanel/m_NextBtn");
    EXPECT_EQ(ActManager::Instance().GetSeason(), 4);
    EXPECT_EQ(Level().id, 1);
}

TEST_F(Season, MedalsAreShelvedBySeasonInTheOrderTheyWereWon)
{
    // 10 and 11 share the first row and 1 has the second, in the order of each season's first
    // medal; 77 gets no row.
    Store().SetString("CollectMedalsList", "[10,1,77,11]");
    Start(4, 51);
    const Ref<UIBase> dialog = UIManager::Instance()->ShowUI(UIPath::ActSeasonTrophyDialog);
    const auto rows = dialog->Owner().GetAllInChildren<ActSeasonTrophyItem>();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->Owner().GetInChildren<Text>()->GetText(), Localize("k_spring_festival"));
    EXPECT_EQ(rows[0]->Owner().FindDescendant("m_TrophyItemParent")->ChildCount(), 2);
    EXPECT_EQ(rows[1]->Owner().GetInChildren<Text>()->GetText(), Localize("k_summer_day"));
}

/// A damaged store beside its sound twin on the same journey: what each has of the season on the first day, with the
/// next level won where a season is open, on the next day and a week later.
class SeasonTwins : public Season {
protected:
    /// The season's number, state and level, and the medals collected.
    using Standing = std::tuple<int, int, int, std::string>;

    // Returns three standings. It wipes the store and sets the clock back first, so that journeys
    // do not affect one another and can be compared whole.
    std::vector<Standing> Journey(const std::string& record, const std::string& medals)
    {
        Quit();
        Store().DeleteAll();
        m_Options.engine.utcNow = DateTime(2026, 3, 10, 12, 0, 0, DateTimeKind::Utc);
        TestPlayer::Prepare(Store(), 16);
        Store().SetString("AdsModel", R"({"buyNoAds":true})");
        Store().SetString(
            "SignInData",
            R"({"m_IsUnlock":true,"m_CurDay":7,"m_RewardDayLists":[1,2,3,4,5,6,7],"m_IsAllComplete":true})");
        Store().SetInt(GameDefine::HintPropCount, 5);
        Store().SetInt(GameDefine::ShufflePropCount, 5);
        Store().SetString("ActSaveData", record);
        Store().SetString(ActManager::Const::CollectMedalsList, medals);
        std::vector<Standing> standings;
        // The spans add up: the visits fall on 10, 11 and 17 March, the last of them after the 14
        // March end of a running season.
        for (const Seconds away : {Seconds(0), Seconds(24h), Seconds(6 * 24h)}) {
            if (away == 0s) {
                Boot();
                // No dialog is no failure here: where no season is open, the standing simply
                // records that.
                if (WaitForPanel("ActStartDialog", 10s))
                    WinTheNextLevel();
            } else {
                Restart(away);
                Game().Wait(2s);
            }
            const ActManager& season = ActManager::Instance();
            standings.emplace_back(season.GetSeason(), int(season.GetSaveData().m_State), season.GetCurLevel(),
                                   Store().GetString(ActManager::Const::CollectMedalsList));
        }
        Quit();
        return standings;
    }

    // Apart from Journey because ASSERT_TRUE returns without a value, which a function that
    // returns a vector does not allow.
    void WinTheNextLevel()
    {
        ASSERT_TRUE(TapWhenReady("ActStartDialog/m_PlayBtn"));
        ASSERT_TRUE(TapWhenReady("ActPanel/m_PlayBtn"));
        Win();
    }

    /// The sound record of season 3, from level 15 to 40, ending on 14 March with the next start then.
    static Json Running(int level) { return Record(3, 1, "2026-03-14T12:00:00Z", level); }

    static Json Record(Json season, int state, const char* end, int level)
    {
        return {{"m_Season", season},     {"m_State", state},    {"m_EndTime", end},
                {"m_NextStartTime", end}, {"m_CurLevel", level}, {"m_LevelGroupId", 1}};
    }
};

TEST_F(SeasonTwins, ADamagedSeasonLeadsWhereTheSoundOneDoes)
{
    // Each of `damages` replaces `member` in a copy of `sound`; the other members and the medals
    // stay equal in both twins.
    struct Case {
        const char* name;
        Json sound;
        const char* member;
        std::vector<Json> damages;
        const char* medals;
    };
    // The first record ended the day before the journey begins. In the last, the season is over by
    // the third visit, and a next start in 2036 taken at its word would keep the following season
    // away.
    const Case cases[] = {
        {"running past its end while the game was closed, its number unread",
         Record(3, 1, "2026-03-09T12:00:00Z", 15),
         "m_Season",
         {"x", -1, 99},
         "[4]"},
        {"running, no medal of it yet, its number unread", Running(15), "m_Season", {"x", 99}, "[4]"},
        {"running, a state that its level rules out", Running(40), "m_State", {0, 2}, "[4,7]"},
        {"running, the next start ten years on", Running(15), "m_NextStartTime", {"2036-03-14T12:00:00Z"}, "[4]"},
    };
    for (const Case& each : cases) {
        // Played once for each case, as the measure for all its damages.
        const std::vector<Standing> sound = Journey(ToJsonText(each.sound), each.medals);
        for (const Json& damage : each.damages) {
            SCOPED_TRACE(Format("{0}: {1} {2}", each.name, each.member, ToJsonText(damage)));
            Json damaged = each.sound;
            damaged[each.member] = damage;
            EXPECT_EQ(Journey(ToJsonText(damaged), each.medals), sound);
        }
    }
}

} // namespace
} // namespace mahjong
