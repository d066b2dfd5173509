#include "core/Format.h"
#include "game/daily/DailyPuzzleMonthData.h"
#include "game/rank/RankManager.h"
#include "game/tasks/TaskModel.h"
#include "support/ProgressionTest.h"

namespace mahjong {
namespace {

/// Every road that leads to a chest, taken as the player takes it. The chest's props are the player's once, whether
/// it is collected or the game is killed while it is open.
class Chests : public ProgressionTest {
public:
    // The roads are public, so that the table can point at them.
    struct Road {
        const char* name;
        int level; ///< The main level that the player is at.
        const char* chest;
        Props content;
        void (Chests::*open)(); ///< From the home screen, until the chest is on its way.
    };

    static TaskModel& Tasks() { return TaskModel::Instance(); }

    /// Leaves the one task that a main win finishes, and so its stage, to be done.
    static void DoStageOneButAWin()
    {
        const TaskData& board = Tasks().m_TaskData;
        for (int pair = 0; pair < board.m_StageTaskLists[0].Target(1); ++pair)
            Tasks().MatchCard(board.m_StageTaskLists[0].m_CardIndex);
        Tasks().CompleteDaily();
        for (int win = 1; win < board.m_StageTaskLists[2].Target(1); ++win)
            Tasks().SuccessGame();
    }

    /// The chest opens a few seconds after the win, and what the player spent on the board is not its business.
    void WinLevel()
    {
        TestPlayer player(Game());
        ASSERT_TRUE(player.WinLevel());
        m_Before = OwnedProps();
    }

    void FinishStageByAWin()
    {
        DoStageOneButAWin();
        WinLevel();
    }

    /// A stage that was finished in a level that was then lost, say, is celebrated by the task board.
    void FinishStageOffTheResult()
    {
        DoStageOneButAWin();
        Tasks().SuccessGame();
        ASSERT_TRUE(TapWhenReady("HomePanel/m_BtnTask"));
    }

    /// Third place, ahead of the opponents with 1000, 990, 980...; the contest ends at midnight.
    void EndContestInThirdPlace()
    {
        RankManager& contest = RankManager::Instance();
        int score = 1010;
        for (RankBotData& row : contest.m_RankData.m_BotDataLists)
            row.m_Score = row.IsSelf() ? 0 : score -= 10;
        contest.GmSetScore(985);
        Game().Skip(Day);
    }

    void SignInFirstDay()
    {
        ASSERT_TRUE(TapWhenReady("HomePanel/m_BtnSign"));
        ASSERT_TRUE(TapWhenReady("SignInDialog/m_BtnGet"));
    }

    /// Every day of last month has been won in earlier runs; its reward box is opened from the calendar.
    void FinishLastMonth()
    {
        for (int day = 1; day <= 28; ++day)
            DailyPuzzleMonthData(2026, 2).CompleteDay(day);
        Restart();
        ReachHome();
        m_Before = OwnedProps();
        ASSERT_TRUE(TapWhenReady("HomePanel/m_BtnDaily"));
        Game().Wait(3s);
        ASSERT_TRUE(TapWhenReady("DailyPuzzleUI/m_BtnLeft"));
        ASSERT_TRUE(TapWhenReady("DailyPuzzleUI/m_BtnRewardBox"));
    }

    Props m_Before; ///< What the player has before the chest opens.
};

TEST_F(Chests, EachRoadPaysItsChestOnceWhetherItIsCollectedOrTheGameIsKilled)
{
    const Road roads[] = {
        {"a level's chest", 10, "RewardCollectDialog", {1, 1}, &Chests::WinLevel},
        {"a task stage's chest at the result", 11, "RewardCollectDialog", {1, 0}, &Chests::FinishStageByAWin},
        {"a task stage's chest on the board", 11, "RewardCollectDialog", {1, 0}, &Chests::FinishStageOffTheResult},
        {"a contest's third place", 26, "RewardCollectDialog", {1, 1}, &Chests::EndContestInThirdPlace},
        {"a sign-in day", 11, "SignCollectDialog", {1, 0}, &Chests::SignInFirstDay},
        {"a month of daily puzzles", 11, "RewardCollectDialog", {3, 3}, &Chests::FinishLastMonth},
    };
    for (const Road& road : roads) {
        for (const bool isKilled : {false, true}) {
            SCOPED_TRACE(std::string(road.name) + (isKilled ? ", killed with the chest open" : ", collected"));
            Store().DeleteAll();
            Store().SetString("AdsModel", R"({"buyNoAds":true})"); // No interstitial comes before a result.
            BootAtHome(road.level);
            m_Before = OwnedProps();
            ASSERT_NO_FATAL_FAILURE((this->*road.open)());
            const Props before = m_Before;
            ASSERT_TRUE(WaitForPanel(road.chest));
            EXPECT_EQ(OwnedProps() - before, road.content) << "the props are the player's as the chest opens";

            if (isKilled) {
                Kill();
                Boot();
            } else {
                ASSERT_TRUE(TapWhenReady(std::string(road.chest) + "/m_BtnCollect"));
                ASSERT_TRUE(Game().WaitUntil([&] { return !Game().IsOpen(road.chest); }));
                Game().Wait(2s);
                EXPECT_FALSE(Store().Has("PendingRewards"));
                EXPECT_EQ(OwnedProps() - before, road.content);
                Restart();
            }
            EXPECT_EQ(OwnedProps() - before, road.content);
            Quit();
        }
    }
}

/// Whether a month is won whole follows from its days alone: a flag that says so of a month partly won pays no chest,
/// a month before today's or today's own, and one won whole pays it, whatever its flag says. A day that doesn't read
/// leaves the flag standing where it could be that day.
TEST_F(Chests, AMonthsChestIsPaidForAMonthWonWholeAloneWhateverItsFlagSays)
{
    const auto daysTo = [](int last) {
        Json days = Json::array();
        for (int day = 1; day <= last; ++day)
            days.push_back(day);
        return days;
    };
    Json februaryButADay = daysTo(28);
    februaryButADay[6] = "x";
    struct Case {
        const char* name;
        int monthsBack; ///< From March; February's neighbour, January, is partly won and said to be whole.
        Json days;
        bool isAllComplete;
        Props chest;
    };
    const Case cases[] = {
        {"January partly won, said to be whole", 2, {2, 5, 6, 30}, true, {0, 0}},
        {"January partly won", 2, {2, 5, 6, 30}, false, {0, 0}},
        {"January partly won, a day unreadable, said to be whole", 2, {2, 5, "x", 30}, true, {0, 0}},
        {"January won whole", 2, daysTo(31), true, {3, 3}},
        {"January won whole, said to be partly", 2, daysTo(31), false, {3, 3}},
        {"February partly won, said to be whole", 1, {1, 28}, true, {0, 0}},
        {"February won whole, a day unreadable", 1, februaryButADay, true, {3, 3}},
        {"March partly won, said to be whole", 0, daysTo(10), true, {0, 0}},
        {"March partly won", 0, daysTo(10), false, {0, 0}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        m_Options.engine.utcNow = DateTime(2026, 3, 10, 12, 0, 0, DateTimeKind::Utc);
        Store().DeleteAll();
        Store().SetString("AdsModel", R"({"buyNoAds":true})");
        Store().SetInt("HintPropCount", 5);
        Store().SetInt("ShufflePropCount", 5);
        const std::string key = Format("DailyPuzzleMonthData_2026_{0}", 3 - test.monthsBack);
        const Json month{
            {"IsRewarded", false}, {"m_CompleteDayLists", test.days}, {"IsAllComplete", test.isAllComplete}};
        if (test.monthsBack == 1)
            Store().SetString("DailyPuzzleMonthData_2026_1",
                              R"({"IsRewarded":false,"m_CompleteDayLists":[2,5,6,30],"IsAllComplete":true})");
        Store().SetString(key, ToJsonText(month));
        BootAtHome(11);
        const Props before = OwnedProps();
        ASSERT_TRUE(TapWhenReady("HomePanel/m_BtnDaily"));
        Game().Wait(3s);
        for (int back = 0; back < test.monthsBack; ++back) {
            ASSERT_TRUE(TapWhenReady("DailyPuzzleUI/m_BtnLeft"));
            Game().Wait(1s);
        }
        ASSERT_EQ(TextOf("DailyPuzzleUI/m_LabelDate"), Format("{0:D2}/2026", 3 - test.monthsBack));
        ASSERT_TRUE(TapWhenReady("DailyPuzzleUI/m_BtnRewardBox"));
        Game().Wait(3s);
        if (Game().IsOpen("RewardCollectDialog")) {
            ASSERT_TRUE(TapWhenReady("RewardCollectDialog/m_BtnCollect"));
        }
        Game().Wait(2s);
        EXPECT_EQ(OwnedProps() - before, test.chest);
        EXPECT_EQ(Record(key)["IsAllComplete"], test.chest != Props(0, 0));
        if (test.monthsBack == 1) {
            EXPECT_FALSE(Record("DailyPuzzleMonthData_2026_1")["IsAllComplete"].get<bool>());
        }
        Restart(Day);
        EXPECT_EQ(OwnedProps() - before, test.chest) << "the next day";
        Quit();
    }
}

TEST_F(Chests, TheNextContestsStartDialogOpensOnceWhateverEndsTheGameAfterItsSettlement)
{
    struct Ending {
        const char* name;
        bool isCollected; ///< Otherwise the game ends with the chest open.
        bool isKilled;    ///< Otherwise closed.
    };
    const Ending endings[] = {
        {"killed with the chest open", false, true},
        {"closed with the chest open", false, false},
        {"collected, and the start dialog closed", true, false},
    };
    const auto isStartOpen = [this] { return Game().IsOpen("RankStartDialog"); };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        Store().DeleteAll();
        Store().SetString("AdsModel", R"({"buyNoAds":true})");
        BootAtHome(26);
        const int goal = RankManager::Instance().GetRankCardIconId();
        EndContestInThirdPlace();
        ASSERT_TRUE(WaitForPanel("RewardCollectDialog"));
        ASSERT_NE(RankManager::Instance().GetRankCardIconId(), goal) << "the next contest is open";
        if (ending.isCollected) {
            ASSERT_TRUE(TapWhenReady("RewardCollectDialog/m_BtnCollect"));
            ASSERT_TRUE(WaitForPanel("RankStartDialog"));
            ASSERT_TRUE(TapWhenReady("RankStartDialog/m_BtnClose"));
            ASSERT_TRUE(Game().WaitUntil([&] { return !isStartOpen(); }));
        }

        ending.isKilled ? Kill() : Quit();
        Boot();
        ASSERT_TRUE(WaitForPanel("HomePanel"));
        Game().Wait(3s);
        EXPECT_EQ(isStartOpen(), !ending.isCollected)
            << "the start dialog comes after the restart only when it is owed";
        if (isStartOpen()) {
            EXPECT_EQ(TextOf("RankStartDialog/m_LabelTitle"), RankManager::Instance().GetRankName());
            ASSERT_TRUE(TapWhenReady("RankStartDialog/m_BtnClose"));
        }
        Restart();
        ASSERT_TRUE(WaitForPanel("HomePanel"));
        Game().Wait(3s);
        EXPECT_FALSE(isStartOpen()) << "the start dialog comes once";
        Quit();
    }
}

} // namespace
} // namespace mahjong
