/*
 * Takes one player through nine days of sign-in gifts, tasks, the contest and a season, and
 * compares what the game has stored with what each day should bring. Day one signs in and finishes
 * task stages; each later day first settles the contest of the day before. Sign-in follows through
 * day seven and season levels through day five, while the last two days are only visits. The order
 * within a day matters: the contest's dialogs are closed before home is tapped, and season levels
 * come last because they lead away from home.
 */
#include "game/activity/ActManager.h"
#include "game/rank/RankManager.h"
#include "game/tasks/TaskModel.h"
#include "support/ProgressionTest.h"

namespace mahjong {
namespace {

/// A player who comes back at noon on nine days running, and does everything by tapping.
class NineDaysTest : public ProgressionTest {
protected:
    /// Starts the next day's run, which finds yesterday's contest ended and settles it.
    void ComeBackTomorrow()
    {
        // Place and goal are read before the restart, since the new day's contest replaces them.
        // The index counts from 0, so index 0 is first place.
        RankManager& contest = RankManager::Instance();
        contest.GetBotDataLists();
        const int place = contest.GetSelfBotDataIndex() + 1;
        const int goal = contest.GetRankCardIconId();

        Restart(Day);
        // Only a rewarded place brings the collect dialog, and it comes before the one that starts
        // the new contest.
        if (place <= RankConst::RewardedPlaces) {
            ASSERT_TRUE(TapWhenReady("RewardCollectDialog/m_BtnCollect"));
        }
        ASSERT_TRUE(TapWhenReady("RankStartDialog/m_BtnClose"));
        // The goal moves on by one face a day and wraps from the last to 0.
        EXPECT_EQ(Record("RankDataKey")["m_CardID"], (goal + 1) % RankConst::RankIconNum);
        EXPECT_EQ(Record("RankDataKey")["m_Score"], 0);
        EXPECT_EQ(TaskModel::Instance().GetCompleteTaskCount(), 0);
    }

    void SignIn(int day)
    {
        // One entry for each day, from day 1. Days 3 and 7 add no props; they are the ones that
        // end in the theme dialog.
        const Props gifts[] = {{1, 0}, {0, 1}, {0, 0}, {0, 2}, {2, 0}, {2, 2}, {0, 0}};
        const Props before = OwnedProps();
        ASSERT_TRUE(TapWhenReady("HomePanel/m_BtnSign"));
        ASSERT_TRUE(TapWhenReady("SignInDialog/m_BtnGet"));
        const std::string dialog = day == 3 || day == 7 ? "ThemeCollectDialog" : "SignCollectDialog";
        ASSERT_TRUE(TapWhenReady(dialog + "/m_BtnCollect"));
        ASSERT_TRUE(Game().WaitUntil([&] { return !Game().IsOpen(dialog); }));
        EXPECT_EQ(OwnedProps() - before, gifts[day - 1]);
    }

    /// Lingers on the success screen, which is where tasks are checked.
    void WinAndSeeResult(TestPlayer& player)
    {
        ASSERT_TRUE(player.WinLevel());
        // Each look waits up to a second and is followed by one tap, so the result has to show
        // within 120 taps.
        for (int looks = 0; !Game().WaitUntil([&] { return Game().IsOpen("SuccessContent"); }, 1s); ++looks) {
            ASSERT_LT(looks, 120);
            player.TapPlainestButton();
        }
        Game().Wait(3s);
    }

    /// The daily puzzle, then main levels, which also score in the contest.
    void FinishTaskStages(int stages)
    {
        TestPlayer player(Game());
        ASSERT_TRUE(TapWhenReady("HomePanel/m_BtnTask"));
        ASSERT_TRUE(TapWhenReady("TaskDialog/task_2/m_BtnPlay"));
        ASSERT_TRUE(TapWhenReady("DailyPuzzleUI/m_BtnPlay"));
        ASSERT_NO_FATAL_FAILURE(WinAndSeeResult(player));
        ASSERT_TRUE(TapWhenReady("SuccessContent/m_BtnNext"));
        ASSERT_TRUE(TapWhenReady("DailyPuzzleUI/m_BtnBack"));

        // Called with 2, this goes on until the stage reads 3, and gives up after 20 wins.
        for (int wins = 0; TaskModel::Instance().m_TaskData.m_Stage <= stages; ++wins) {
            ASSERT_LT(wins, 20);
            ASSERT_NO_FATAL_FAILURE(WinAndSeeResult(player));
            ASSERT_TRUE(player.ReachBoard());
        }
    }

    void WinSeasonLevels(int count)
    {
        ASSERT_TRUE(TapWhenReady("HomePanel/m_ActHomeItem/m_Btn"));
        ASSERT_TRUE(TapWhenReady("ActPanel/m_PlayBtn"));
        TestPlayer player(Game());
        for (int wins = 0; wins < count; ++wins)
            ASSERT_TRUE(player.WinLevel());
    }
};

TEST_F(NineDaysTest, SignsInFinishesTasksCompetesAndSeesASeasonThrough)
{
    Store().SetString("AdsModel", R"({"buyNoAds":true})"); // No interstitial comes before a result.
    BootAtHome(25);
    ASSERT_NO_FATAL_FAILURE(SignIn(1));
    ASSERT_NO_FATAL_FAILURE(FinishTaskStages(2));
    EXPECT_GT(Record("RankDataKey")["m_Score"], 0);
    EXPECT_FALSE(Store().Has("PendingRewards"));

    for (int day = 2; day <= 7; ++day) {
        SCOPED_TRACE("day " + std::to_string(day));
        ASSERT_NO_FATAL_FAILURE(ComeBackTomorrow());
        ASSERT_NO_FATAL_FAILURE(SignIn(day));
        EXPECT_TRUE(IsShown("HomePanel/m_ActHomeItem"));
        if (day <= 5) {
            // Looked at before the day's wins: by day 5 the player has won 15 season levels and
            // still has no medal. That day's five make 20, and the medal is checked after day
            // nine.
            EXPECT_EQ(Store().GetString("CollectMedalsList"), "");
            ASSERT_NO_FATAL_FAILURE(WinSeasonLevels(5));
        }
    }

    // No sign-in on these days: all seven gifts are taken, and the button is expected to be gone.
    for (int day = 8; day <= 9; ++day)
        ASSERT_NO_FATAL_FAILURE(ComeBackTomorrow());
    EXPECT_FALSE(IsShown("HomePanel/m_BtnSign"));
    EXPECT_EQ(Store().GetString("ThemeUnLockData"), R"({"m_BgLists":[0,1,2,3],"m_TileLists":[0,1,2,3]})");
    EXPECT_EQ(Store().GetString("CollectMedalsList"), "[10]") << "a new player's season is the fourth";
    EXPECT_TRUE(ActManager::Instance().GetSaveData().IsOver());
    EXPECT_FALSE(IsShown("HomePanel/m_ActHomeItem"));
}

} // namespace
} // namespace mahjong
