// A task stage that the play finishes is the player's whatever becomes of the game in the seconds after: its chest is
// paid once, on this day or after midnight, and what is played afterwards counts towards the next stage.
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "game/board/Card.h"
#include "game/board/CardController.h"
#include "game/data/PendingRewards.h"
#include "game/level/GameController.h"
#include "game/tasks/TaskDialog.h"
#include "game/tasks/TaskModel.h"
#include "support/ProgressionTest.h"
#include "support/SentEvents.h"

namespace mahjong {
namespace {

using testing::ElementsAre;

constexpr int Level = 22;
constexpr int TaskFace = 3;
constexpr int OtherFace = 7;

class TaskStageEnd : public ProgressionTest {
protected:
    /// How the game ends after the pair that finishes the stage.
    struct Ending {
        const char* name;
        bool isKilled; ///< Otherwise closed.
        Seconds after;
        bool isBackNextDay;
        bool hasAds = false; ///< An interstitial comes before the result.
    };

    /// Boots on loose tiles, where every pair lies free: three pairs of the task's face and one of another. Its first
    /// match finishes stage 1, and its win stage 2. Wins it, and says what the player held then.
    Props WinFinishingTwoStages()
    {
        const CardPositions places{{0, 0, 0}, {4, 0, 0}, {8, 0, 0}, {12, 0, 0},
                                   {0, 4, 0}, {4, 4, 0}, {8, 4, 0}, {12, 4, 0}};
        const std::vector faces{TaskFace, TaskFace, TaskFace, TaskFace, TaskFace, TaskFace, OtherFace, OtherFace};
        Store().SetString("AdsModel", R"({"buyNoAds":true})");
        TestPlayer::Prepare(Store(), Level, places, faces);
        Boot();
        ReachHome();
        SetCounts({3, 1, 5});
        TestPlayer player(Game());
        EXPECT_TRUE(player.WinLevel());
        return OwnedProps();
    }

    /// Counts of `Match`, `Daily` and `Success`, in stage 1.
    static void SetCounts(std::array<int, TaskConst::TaskCount> counts)
    {
        TaskData& board = TaskModel::Instance().m_TaskData;
        board.m_StageTaskLists[0].m_CardIndex = TaskFace;
        for (std::size_t task = 0; task < counts.size(); ++task)
            board.m_StageTaskLists[task].m_CurCount = counts[task];
        TaskModel::Instance().SaveData();
    }

    std::pair<int, std::vector<int>> StoredStage()
    {
        const Json board = Record("DailyTaskData");
        std::vector<int> counts;
        for (const Json& task : board["m_StageTaskLists"])
            counts.push_back(task["m_CurCount"]);
        return {board["m_Stage"].get<int>() + board["m_IsAllComplete"].get<bool>(), counts};
    }

    /// The pair of the task's face that lies free at the bottom left, after which no pair is free.
    void MatchTheLosingPair()
    {
        TestPlayer player(Game());
        ASSERT_TRUE(TapWhenReady("HomePanel/m_BtnLevel"));
        ASSERT_TRUE(player.ReachBoard());
        std::vector<Ref<Card>> pair;
        for (const Ref<Card>& card : CardController::Instance()->LiveCards()) {
            if (card->Place().x == 0)
                pair.push_back(card);
        }
        ASSERT_EQ(pair.size(), 2u);
        player.Tap(*pair[0]);
        player.Tap(*pair[1]);
        ASSERT_EQ(CardController::Instance()->RemainingCardCount(), 4);
    }

    /// Ends the game as `ending` says, and starts it again.
    void EndAndComeBack(const Ending& ending)
    {
        Game().Wait(ending.after);
        ending.isKilled ? Kill() : Quit();
        if (ending.isBackNextDay)
            m_Options.engine.utcNow = *m_Options.engine.utcNow + Day;
        Boot();
        ReachHome();
    }

    /// Stage 1's chest has been paid, once, and the next win counts towards stage 2 from where stage 1 left it.
    void ExpectStagePaidAndLeftBehind(const Ending& ending, Props before, Props levelChest)
    {
        EXPECT_EQ(OwnedProps() - before, Props(1, 0) + levelChest);
        EXPECT_FALSE(Store().Has("PendingRewards"));
        if (ending.isBackNextDay)
            EXPECT_EQ(StoredStage(), std::pair(1, std::vector{0, 0, 0}));
        else
            EXPECT_EQ(StoredStage(), std::pair(2, std::vector{4, 1, 5}));

        ASSERT_TRUE(TapWhenReady("HomePanel/m_BtnTask"));
        Game().Wait(4s);
        EXPECT_FALSE(Game().IsOpen("RewardCollectDialog")) << "the board celebrates a stage that has been paid";
        EXPECT_EQ(OwnedProps() - before, Props(1, 0) + levelChest);
        Game().Back();
        Game().Wait(1s);

        TestPlayer player(Game());
        ASSERT_TRUE(player.WinLevel());
        Game().Wait(0.5s);
        const auto [stage, counts] = StoredStage();
        // The level's own pairs of the task's face may finish stage 2 along with the win, as the deal has it.
        const bool finishesStageTwo = counts.at(0) >= TaskConst::m_CardTaskCountLists[1];
        EXPECT_EQ(stage, ending.isBackNextDay ? 1 : finishesStageTwo ? 3 : 2) << testing::PrintToString(counts);
        EXPECT_EQ(counts.at(2), ending.isBackNextDay ? 1 : 6);
    }
};

TEST_F(TaskStageEnd, AWinThatFinishesAStagePaysItOnceWhenTheGameEndsSoonAfter)
{
    const Ending endings[] = {
        {"killed at once", true, 0.25s, false, true},
        {"closed with the ad up", false, 1s, false, true},
        {"killed with the ad up", true, 3s, false, true},
        {"killed at the result", true, 1.5s, false},
        {"closed at the result, and back the next day", false, 2s, true},
        {"killed with the ad up, and back the next day", true, 2s, true, true},
    };
    Props levelChest(0);
    for (const RewardInfo& reward : PendingRewards::LevelChest(Level))
        levelChest[reward.m_PropType == PropType::Shuffle] += reward.m_Num;
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        Store().DeleteAll();
        if (!ending.hasAds)
            Store().SetString("AdsModel", R"({"buyNoAds":true})");
        BootAtHome(Level);
        SetCounts({4, 1, 4});
        TestPlayer player(Game());
        ASSERT_TRUE(player.WinLevel());
        const Props before = OwnedProps(); // What the player spent on the board is not the stage's business.

        EndAndComeBack(ending);
        ExpectStagePaidAndLeftBehind(ending, before, levelChest);
        Quit();
    }
}

TEST_F(TaskStageEnd, AStageFinishedByMatchesInALostLevelIsPaidOnceWhenTheGameEnds)
{
    // Two tiles of the task's face lie free; the other two lie each under or over a tile of the other face, so that
    // taking the free pair first leaves no pair to take.
    const CardPositions places{{0, 0, 0}, {0, 4, 0}, {4, 0, 0}, {4, 0, 1}, {8, 0, 0}, {8, 0, 1}};
    const std::vector faces{TaskFace, TaskFace, OtherFace, TaskFace, TaskFace, OtherFace};
    const Ending endings[] = {
        {"killed at once", true, 0.25s, false},
        {"closed at the fail dialog", false, 3s, false},
        {"killed at the fail dialog, and back the next day", true, 1.5s, true},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        Store().DeleteAll();
        TestPlayer::Prepare(Store(), Level, places, faces);
        Boot();
        ReachHome();
        SetCounts({3, 1, 5});
        const Props before = OwnedProps();
        ASSERT_NO_FATAL_FAILURE(MatchTheLosingPair());
        ASSERT_TRUE(Game().WaitUntil([] { return GameController::Instance()->IsLost(); }, 2s));

        EndAndComeBack(ending);
        ExpectStagePaidAndLeftBehind(ending, before, Props(0));
        Quit();
    }
}

TEST_F(TaskStageEnd, AStageFinishedInALostLevelIsPaidWhenTheDayTurnsInARunningGame)
{
    const CardPositions places{{0, 0, 0}, {0, 4, 0}, {4, 0, 0}, {4, 0, 1}, {8, 0, 0}, {8, 0, 1}};
    const std::vector faces{TaskFace, TaskFace, OtherFace, TaskFace, TaskFace, OtherFace};
    TestPlayer::Prepare(Store(), Level, places, faces);
    Boot();
    ReachHome();
    SetCounts({3, 1, 5});
    const Props before = OwnedProps();
    ASSERT_NO_FATAL_FAILURE(MatchTheLosingPair());
    ASSERT_TRUE(Game().WaitUntil([] { return GameController::Instance()->IsLost(); }, 2s));

    Game().Skip(Day);
    ASSERT_TRUE(TapWhenReady("FailContent/m_BtnRetry"));
    ASSERT_TRUE(TestPlayer(Game()).ReachBoard());
    ASSERT_TRUE(TapWhenReady("GamePanel/m_BtnHome"));
    ReachHome();
    EXPECT_EQ(OwnedProps() - before, Props(1, 0));
    EXPECT_FALSE(Store().Has("PendingRewards"));
    EXPECT_EQ(StoredStage(), std::pair(1, std::vector{0, 0, 0}));
    ASSERT_TRUE(TapWhenReady("HomePanel/m_BtnTask"));
    Game().Wait(4s);
    EXPECT_FALSE(Game().IsOpen("RewardCollectDialog")) << "the new day's board celebrates the old one's stage";
    EXPECT_EQ(OwnedProps() - before, Props(1, 0));
}

TEST_F(TaskStageEnd, TheLastStageAndTwoStagesFinishedInOneLevelArePaidOnceWhenTheGameEnds)
{
    // Loose tiles, so that every pair lies free: three pairs of the task's face and one of another.
    const CardPositions places{{0, 0, 0}, {4, 0, 0}, {8, 0, 0}, {12, 0, 0},
                               {0, 4, 0}, {4, 4, 0}, {8, 4, 0}, {12, 4, 0}};
    const std::vector faces{TaskFace, TaskFace, TaskFace, TaskFace, TaskFace, TaskFace, OtherFace, OtherFace};
    struct Case {
        const char* name;
        int stage; ///< The stage on the board before the level.
        std::array<int, TaskConst::TaskCount> counts;
        std::vector<int> paidStages;
        std::pair<int, std::vector<int>> after;   ///< The stored stage and counts once it is over.
        std::pair<int, std::vector<int>> nextWin; ///< And after one more win.
    };
    const Case cases[] = {
        {"the last stage", 3, {8, 1, 7}, {3}, {4, std::vector{8, 1, 8}}, {4, std::vector{8, 1, 8}}},
        {"stage 1 by a match, stage 2 by the win",
         1,
         {3, 1, 5},
         {1, 2},
         {3, std::vector{6, 1, 6}},
         {3, std::vector{6, 1, 7}}},
    };
    const Ending endings[] = {
        {"killed at once", true, 0.25s, false, true},
        {"closed with the ad up", false, 1s, false, true},
        {"killed at the result", true, 1.5s, false},
        {"closed at the result", false, 3s, false},
    };
    const auto propsOf = [](const std::vector<RewardInfo>& rewards) {
        Props props(0);
        for (const RewardInfo& reward : rewards)
            props[reward.m_PropType == PropType::Shuffle] += reward.m_Num;
        return props;
    };
    for (const Case& each : cases) {
        for (const Ending& ending : endings) {
            SCOPED_TRACE(std::string(each.name) + ", " + ending.name);
            Store().DeleteAll();
            if (!ending.hasAds)
                Store().SetString("AdsModel", R"({"buyNoAds":true})");
            TestPlayer::Prepare(Store(), Level, places, faces);
            Boot();
            ReachHome();
            TaskModel::Instance().m_TaskData.m_Stage = each.stage;
            SetCounts(each.counts);
            Props owed = propsOf(PendingRewards::LevelChest(Level));
            for (const int stage : each.paidStages)
                owed += propsOf(RewardInfo::GetTaskReward(stage));
            const Props before = OwnedProps();
            TestPlayer player(Game());
            ASSERT_TRUE(player.WinLevel());

            EndAndComeBack(ending);
            EXPECT_EQ(OwnedProps() - before, owed);
            EXPECT_FALSE(Store().Has("PendingRewards"));
            EXPECT_EQ(StoredStage(), each.after);
            ASSERT_TRUE(TapWhenReady("HomePanel/m_BtnTask"));
            Game().Wait(4s);
            EXPECT_FALSE(Game().IsOpen("RewardCollectDialog")) << "the board celebrates a stage that has been paid";
            EXPECT_EQ(OwnedProps() - before, owed);
            Game().Back();
            Game().Wait(1s);

            ASSERT_TRUE(TestPlayer(Game()).WinLevel());
            Game().Wait(0.5s);
            // The next level's own pairs of the task's face count too, as its deal has it.
            const auto [stage, counts] = StoredStage();
            EXPECT_EQ(stage, each.nextWin.first);
            EXPECT_GE(counts.at(0), each.nextWin.second.at(0));
            EXPECT_EQ(std::vector(counts.begin() + 1, counts.end()),
                      std::vector(each.nextWin.second.begin() + 1, each.nextWin.second.end()));
            Quit();
        }
    }
}

TEST_F(TaskStageEnd, TwoStagesFinishedInOneLevelEachOpenTheirChestInTurn)
{
    for (const bool isKilled : {false, true}) {
        SCOPED_TRACE(isKilled ? "killed with the second chest open" : "both collected");
        Store().DeleteAll();
        const Props before = WinFinishingTwoStages();
        ASSERT_FALSE(HasFailure());

        for (const int stage : {1, 2}) {
            SCOPED_TRACE(stage);
            // The props are the player's as the chest opens.
            ASSERT_TRUE(Game().WaitUntil([&] { return OwnedProps() - before == Props(stage, 0); }, 10s));
            ASSERT_TRUE(WaitForPanel("RewardCollectDialog"));
            Game().Wait(1s);
            const Node& chest = *Game().Find("RewardCollectDialog/m_RewardBoxObj")->FindDescendant("body");
            EXPECT_EQ(
                chest.Get<Image>()->GetSprite(),
                Resources::LoadSprite(std::string("chests/body_") + std::string(TaskDialog::ChestColorOf(stage))));
            if (isKilled && stage == 2)
                break;
            ASSERT_TRUE(TapWhenReady("RewardCollectDialog/m_BtnCollect"));
        }
        if (!isKilled) {
            ASSERT_TRUE(Game().WaitUntil([&] { return !Game().IsOpen("RewardCollectDialog"); }));
            Game().Wait(3s);
            EXPECT_EQ(OwnedProps() - before, Props(2, 0));
            EXPECT_FALSE(Game().IsOpen("RewardCollectDialog"));
            EXPECT_FALSE(Game().IsOpen("TaskDialog"));
            EXPECT_TRUE(Game().IsOpen("SuccessContent")) << "the result goes on once both chests are collected";
        }
        EXPECT_FALSE(Store().Has("PendingRewards"));

        isKilled ? Kill() : Quit();
        Boot();
        ReachHome();
        EXPECT_EQ(OwnedProps() - before, Props(2, 0));
        EXPECT_EQ(StoredStage(), std::pair(3, std::vector{6, 1, 6}));
        Quit();
    }
}

TEST_F(TaskStageEnd, EachOfTwoStagesFinishedTogetherReportsTheDoublingOfItsOwnChest)
{
    const Props before = WinFinishingTwoStages();
    ASSERT_FALSE(HasFailure());
    for (const int stage : {1, 2}) {
        SCOPED_TRACE(stage);
        ASSERT_TRUE(Game().WaitUntil([&] { return OwnedProps() - before == Props(2 * stage - 1, 0); }, 10s));
        ASSERT_TRUE(TapWhenReady("RewardCollectDialog/m_BtnDoubleAd"));
        ASSERT_TRUE(TapWhenReady("m_BtnAdContinue"));
        ASSERT_TRUE(Game().WaitUntil([&] { return OwnedProps() - before == Props(2 * stage, 0); }, 10s));
    }
    EXPECT_EQ(SentEventNames("zelv_task_stage"), "1_end 2_end 1_double 2_double");
}

TEST_F(TaskStageEnd, AStageLeftFinishedOnTheBoardByAnOlderReleaseIsMovedOnFromAtStart)
{
    // An older release finished a stage only when something celebrated it, so a game that ended first left the
    // stage's tasks full on the board and its chest not owed. The last stage too, with the board not all done.
    struct Case {
        const char* name;
        int stage;
        std::array<int, TaskConst::TaskCount> counts;
        Props prize;
        std::pair<int, std::vector<int>> atStart; ///< The stored stage and counts once the game has started.
        int winsAfterNextWin;
    };
    const Case cases[] = {
        {"stage 1", 1, {4, 1, 5}, Props(1, 0), {2, std::vector{4, 1, 5}}, 6},
        {"the last stage", 3, {8, 1, 8}, Props(1, 1), {4, std::vector{8, 1, 8}}, 8},
    };
    for (const Case& each : cases) {
        for (const bool isBackNextDay : {false, true}) {
            SCOPED_TRACE(std::string(each.name) + (isBackNextDay ? ", back the next day" : ", back the same day"));
            Store().DeleteAll();
            Store().SetString("AdsModel", R"({"buyNoAds":true})");
            BootAtHome(Level);
            TaskModel::Instance().m_TaskData.m_Stage = each.stage;
            SetCounts(each.counts);
            ASSERT_FALSE(Record("DailyTaskData")["m_IsAllComplete"].get<bool>());
            const Props before = OwnedProps();
            Quit();
            if (isBackNextDay)
                m_Options.engine.utcNow = *m_Options.engine.utcNow + Day;
            Boot();
            ReachHome();
            if (!isBackNextDay) {
                // Owed from the start on, and paid at the next one.
                EXPECT_EQ(StoredStage(), each.atStart);
                Kill();
                Boot();
                ReachHome();
            }
            EXPECT_EQ(OwnedProps() - before, each.prize);
            EXPECT_FALSE(Store().Has("PendingRewards"));
            if (isBackNextDay) {
                EXPECT_EQ(StoredStage(), std::pair(1, std::vector{0, 0, 0}));
                Quit();
                continue;
            }
            ASSERT_TRUE(TapWhenReady("HomePanel/m_BtnTask"));
            Game().Wait(4s);
            EXPECT_FALSE(Game().IsOpen("RewardCollectDialog")) << "the board celebrates a stage that has been paid";
            EXPECT_EQ(OwnedProps() - before, each.prize);
            Game().Back();
            Game().Wait(1s);
            ASSERT_TRUE(TestPlayer(Game()).WinLevel());
            Game().Wait(0.5s);
            EXPECT_EQ(StoredStage().second.at(2), each.winsAfterNextWin);
            Quit();
        }
    }
}

} // namespace
} // namespace mahjong
