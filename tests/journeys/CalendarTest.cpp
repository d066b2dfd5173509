/*
 * Walks through the calendar of daily puzzles: choosing days, winning their boards, claiming a
 * month's reward, and how the clock limits what is offered. Open brings the calendar up from the
 * home screen, and the helpers that press, read or pick then look for their nodes beneath it. Kill
 * and Restart show what the saved months keep.
 */
#include "core/Format.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "game/daily/DailyPuzzleMonthData.h"
#include "game/data/PlayerDataModule.h"
#include "game/level/GameController.h"
#include "support/GameTest.h"
#include "support/TestPlayer.h"

namespace mahjong {
namespace {

using testing::ElementsAre;

/// Today is Sunday, 1 March 2026. February began on a Sunday too, so in both months cell n shows day n + 1.
class Calendar : public GameTest {
protected:
    Calendar()
    {
        TestPlayer::Prepare(Store(), 11);
        Store().SetString("AdsModel", R"({"buyNoAds":true})"); // No interstitial comes before a result.
        // All seven sign-in days are already rewarded, so no sign-in reward is waiting on the home
        // screen.
        Store().SetString(
            "SignInData",
            R"({"m_IsUnlock":true,"m_CurDay":7,"m_RewardDayLists":[1,2,3,4,5,6,7],"m_IsAllComplete":true})");
    }

    void Open()
    {
        ASSERT_TRUE(TapWhenReady("HomePanel/m_BtnDaily"));
        Game().Wait(3s);
    }

    void Press(std::string_view button) { ASSERT_TRUE(TapWhenReady(Format("DailyPuzzleUI/{0}", button))); }
    // The node must exist, active or not, because the result of the search is used without a
    // check.
    bool Shows(std::string_view name) { return Game().Find(Format("DailyPuzzleUI/{0}", name))->IsActiveInScene(); }
    std::string TextOf(std::string_view name)
    {
        return Game().Find(Format("DailyPuzzleUI/{0}", name))->GetInChildren<Text>()->GetText();
    }

    // Doesn't demand that the day becomes chosen, so it can also tap one that is not open yet.
    void PickDay(int day)
    {
        Game().Tap(Format("DailyPuzzleUI/cell{0}/m_BtnClick", day - 1));
        Game().Wait(0.5s);
    }

    // The day must already be chosen in the calendar. The level is compared with the one that
    // belongs to the date, which catches a board opened for another day.
    void WinChosenDay(DateTime date)
    {
        Press("m_BtnPlay");
        EXPECT_EQ(GameController::Instance()->LevelID(), DailyPuzzleDayData(date, false).m_Level);
        TestPlayer player(Game());
        ASSERT_TRUE(player.WinLevel());
        ASSERT_TRUE(TapWhenReady("SuccessContent/m_BtnNext"));
        ASSERT_TRUE(WaitForPanel("DailyPuzzleUI"));
    }

    static std::pair<int, int> Props()
    {
        return {PlayerDataModule::Instance().HintPropCount(), PlayerDataModule::Instance().ShufflePropCount()};
    }
};

TEST_F(Calendar, AMonthIsCompletedAndItsRewardIsPaidOnce)
{
    Boot();
    // Leaves 9 and 17 open, so 26 of 28 days are done.
    for (int day = 1; day <= 28; ++day) {
        if (day != 9 && day != 17)
            DailyPuzzleMonthData(2026, 2).CompleteDay(day);
    }
    Open();
    Press("m_BtnLeft");
    EXPECT_EQ(TextOf("m_LabelDate"), "02/2026");
    EXPECT_EQ(TextOf("m_LabelBar"), "26/28");

    // In an unfinished month the box only shows a tip, and picking a day puts it away.
    Press("m_BtnRewardBox");
    EXPECT_TRUE(Shows("m_CtnRewardTip"));
    PickDay(9);
    EXPECT_FALSE(Shows("m_CtnRewardTip"));
    WinChosenDay({2026, 2, 9});
    // No day is picked in between: after the 9th is won, the calendar itself moves on to the 17th,
    // the last one open.
    WinChosenDay({2026, 2, 17});
    EXPECT_TRUE(Game().IsOpen("ActCollectTrophyPanel"));
    EXPECT_TRUE(Shows("m_CtnIconOn"));
    EXPECT_EQ(TextOf("m_BtnPlay"), Localize("k_replay"));

    const auto [hints, shuffles] = Props();
    Press("m_BtnRewardBox");
    EXPECT_TRUE(Game().IsOpen("RewardCollectDialog"));
    // Killed with the chest open, so the reward must already be saved both as paid and as claimed.
    Kill();

    Boot();
    Open();
    Press("m_BtnLeft");
    Press("m_BtnRewardBox");
    Game().Wait(3s);
    EXPECT_THAT(Game().Panels(), ElementsAre("Prefabs/DailyPuzzleUI"));
    EXPECT_TRUE(Shows("m_ImgRewardReceive"));
    // Three of each in total, although the box was pressed in both runs.
    EXPECT_EQ(Props(), std::pair(hints + 3, shuffles + 3));
}

TEST_F(Calendar, ADayOpensAtMidnightAndOnlyItsOwnBoardIsContinued)
{
    Boot();
    Open();
    EXPECT_FALSE(Shows("m_BtnRight"));
    // Tomorrow's cell ignores the tap, so play still starts today's board.
    PickDay(2);
    EXPECT_FALSE(Shows("cell1/m_ImgSelect"));

    Press("m_BtnPlay");
    TestPlayer player(Game());
    ASSERT_TRUE(player.ReachBoard() && player.TakePair());
    // Midnight passes while the board of 1 March is in progress.
    Game().Skip(12h);
    Game().Wait(2s);
    Game().Back();
    // Day 1 is still chosen and has a board under way. Day 2 is open by now but offers a fresh
    // start, because that board is not its own.
    EXPECT_EQ(TextOf("m_BtnPlay"), Localize("k_continue"));
    PickDay(2);
    EXPECT_TRUE(Shows("cell1/m_ImgSelect"));
    EXPECT_EQ(TextOf("m_BtnPlay"), Localize("k_play"));

    Game().Back();
    Game().Wait(2s);
    EXPECT_THAT(Game().Panels(), ElementsAre("Prefabs/HomePanel"));
}

TEST_F(Calendar, AClockBeforeTheFirstPuzzleShowsJanuary2024AndNothingToPlay)
{
    Boot();
    // The difference is negative, so the restart sets the clock back to 25 December 2023.
    Restart(DateTime(2023, 12, 25) - DateTime(2026, 3, 1));
    Open();
    EXPECT_EQ(TextOf("m_LabelDate"), "01/2024");
    for (const char* button : {"m_BtnPlay", "m_BtnLeft", "m_BtnRight"})
        EXPECT_FALSE(Shows(button)) << button;

    // The trophies can still be visited from the empty calendar, and their back button returns to
    // it.
    Press("m_BtnTrophy");
    ASSERT_TRUE(TapWhenReady("DailyTrophyUI/m_BtnBack"));
    Game().Wait(1s);
    EXPECT_THAT(Game().Panels(), ElementsAre("Prefabs/DailyPuzzleUI"));
}

} // namespace
} // namespace mahjong
