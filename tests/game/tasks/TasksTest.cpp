#include "core/Format.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "foundation/panels/UIManager.h"
#include "game/screens/RewardCollectDialog.h"
#include "game/tasks/TaskModel.h"
#include "support/ProgressionTest.h"

namespace mahjong {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

class TasksTest : public ProgressionTest {
protected:
    static TaskModel& Tasks() { return TaskModel::Instance(); }
    static int TaskFace() { return Tasks().m_TaskData.m_StageTaskLists[0].m_CardIndex; }

    /// Does what the current stage asks for, and nothing more: what comes after a finished stage counts towards the
    /// next one. Below level 11 it does as much as any stage asks for.
    static void DoAllTasks()
    {
        const TaskData& board = Tasks().m_TaskData;
        const auto isAtStage = [&, stage = board.m_Stage] { return board.m_Stage == stage && !board.m_IsAllComplete; };
        for (int i = 0; i < 9; ++i) {
            for (void (*const event)() : {+[] { Tasks().MatchCard(TaskFace()); }, +[] { Tasks().CompleteDaily(); },
                                          +[] { Tasks().SuccessGame(); }}) {
                if (isAtStage())
                    event();
            }
        }
    }

    /// As the success screen does.
    void Check(bool isDelay = false)
    {
        Tasks().CheckIsCompleteTask(isDelay, [this](bool flag) { m_Answers.push_back(flag); });
    }

    std::vector<int> StoredCounts()
    {
        std::vector<int> counts;
        const Json board = Record("DailyTaskData");
        for (const Json& task : board["m_StageTaskLists"])
            counts.push_back(task["m_CurCount"]);
        return counts;
    }

    /// Every chest that the board shows, collected.
    void CollectChests()
    {
        ASSERT_TRUE(TapWhenReady("HomePanel/m_BtnTask"));
        Game().Wait(3s);
        for (int chest = 0; chest < TaskConst::StageCount && Game().IsOpen("RewardCollectDialog"); ++chest) {
            ASSERT_TRUE(TapWhenReady("RewardCollectDialog/m_BtnCollect"));
            Game().Wait(2s);
        }
        ReachHome();
    }

    /// The props gained on a journey from a stored board of 2026-03-10, starting at 12:00 that day at level 11: doing
    /// what each stage asks and collecting its chest, and the same the next day.
    Props Journey(const std::string& board)
    {
        Quit();
        Store().DeleteAll();
        TestPlayer::Prepare(Store(), 11);
        Store().SetString("AdsModel", R"({"buyNoAds":true})");
        Store().SetString("DailyTaskData", board);
        m_Options.engine.utcNow = DateTime(2026, 3, 10, 12, 0, 0, DateTimeKind::Utc);
        Boot();
        ReachHome();
        const Props before = OwnedProps();
        for (const Seconds away : {Seconds(0), Day}) {
            if (away > 0s) {
                Restart(away);
                ReachHome();
            }
            for (int stage = 1; stage <= TaskConst::StageCount; ++stage) {
                DoAllTasks();
                CollectChests();
            }
        }
        Restart();
        ReachHome();
        return OwnedProps() - before;
    }

    /// A board of 2026-03-10 as the game writes it, its face 5.
    static std::string Board(const char* stage, const char* isDone, const char* matches, const char* wins)
    {
        return Format(R"({"m_Stage":{0},"m_TimeStamp":1773100800,"m_IsAllComplete":{1},"m_StageTaskLists":[)"
                      R"({"m_TaskEnum":0,"m_CardIndex":5,"m_TotalLists":[4,6,8],"m_CurCount":{2},"m_LastCount":0},)"
                      R"({"m_TaskEnum":1,"m_CardIndex":0,"m_TotalLists":[1,1,1],"m_CurCount":1,"m_LastCount":0},)"
                      R"({"m_TaskEnum":2,"m_CardIndex":0,"m_TotalLists":[5,6,8],"m_CurCount":{3},"m_LastCount":0}]})",
                      stage, isDone, matches, wins);
    }

    std::vector<bool> m_Answers;
};

TEST_F(TasksTest, CountsFromLevel11UpToTheStagesTargetsUntilTheDayChanges)
{
    BootAtHome(10);
    DoAllTasks();
    EXPECT_THAT(StoredCounts(), ElementsAre(0, 0, 0));

    PlayerDataModule::Instance().SetCurrentLevel(11);
    Tasks().MatchCard(TaskFace() + 1);
    Tasks().SuccessGame();
    Check(true);
    EXPECT_THAT(m_Answers, ElementsAre(true));
    EXPECT_THAT(StoredCounts(), ElementsAre(0, 0, 1));

    DoAllTasks();
    Restart(std::chrono::hours(11));
    ReachHome();
    EXPECT_THAT(StoredCounts(), ElementsAre(4, 1, 5));
    Game().Skip(std::chrono::hours(1));
    Tasks().RefreshData();
    EXPECT_THAT(StoredCounts(), ElementsAre(0, 0, 0));
}

TEST_F(TasksTest, AFinishedTaskShowsItsTipAndHandsBack)
{
    BootAtHome(11);
    Tasks().CompleteDaily();
    Check();
    EXPECT_EQ(TextOf("TaskTipDialog/m_LabelCount"), "<color=#c9672d>0</color><color=#6e4126>/1</color>");
    Game().Back();
    EXPECT_TRUE(m_Answers.empty());

    Game().Wait(1.1s);
    EXPECT_EQ(TextOf("TaskTipDialog/m_LabelCount"), "<color=#c9672d>1/1</color>");
    EXPECT_THAT(m_Answers, ElementsAre(false));
    EXPECT_FALSE(Game().IsOpen("TaskDialog"));
}

TEST_F(TasksTest, EachStageIsCelebratedAndPaidInTurn)
{
    const struct {
        Props prize;
        int finished;
        const char* chest; ///< As the board shows it.
    } stages[] = {{{1, 0}, 4, "chests/body_green"}, {{1, 0}, 7, "chests/body_blue"}, {{1, 1}, 9, "chests/body_red"}};
    BootAtHome(11);
    for (const auto& [prize, finished, chest] : stages) {
        const Props before = OwnedProps();
        m_Answers.clear();
        DoAllTasks();
        Check(true);
        EXPECT_EQ(Tasks().GetCompleteTaskCount(), finished);
        ASSERT_TRUE(WaitForPanel("TaskDialog"));
        Game().Back();
        ASSERT_TRUE(WaitForPanel("RewardCollectDialog"));
        EXPECT_EQ(Game().Find("RewardCollectDialog/m_RewardBoxObj")->FindDescendant("body")->Get<Image>()->GetSprite(),
                  Resources::LoadSprite(chest));
        ASSERT_TRUE(TapWhenReady("RewardCollectDialog/m_BtnCollect"));
        Game().Wait(2s);
        EXPECT_THAT(Game().Panels(), ElementsAre("Prefabs/HomePanel"));
        EXPECT_THAT(m_Answers, ElementsAre(false));
        EXPECT_EQ(OwnedProps() - before, prize);
    }
    EXPECT_TRUE(Record("DailyTaskData")["m_IsAllComplete"]);
}

TEST_F(TasksTest, AStageIsPaidOnceWhateverCutsItsCelebrationShort)
{
    const auto closeAfter = [this](Seconds time, const char* panel) {
        Game().Wait(time);
        UIManager::Instance()->CloseUI(panel);
        Game().Wait(3s);
    };
    // The flag says whether the props must be there before the next start.
    const std::tuple<const char*, bool, std::function<void()>> interruptions[] = {
        {"quitting at once", false, [] {}},
        {"quitting at the chest", true, [&] { Game().Wait(4s); }},
        {"moving on from the tip", true, [&] { closeAfter(0.5s, UIPath::TaskTipDialog); }},
        {"closing the board", true, [&] { closeAfter(1.5s, UIPath::TaskDialog); }},
        {"midnight", true, [&] { Game().Skip(Day), Game().Wait(4s); }},
    };
    BootAtHome(11);
    for (const auto& [name, isPaidAtOnce, interrupt] : interruptions) {
        SCOPED_TRACE(name);
        const Props before = OwnedProps();
        Tasks().m_TaskData.m_Stage = 3;
        DoAllTasks();
        Check();
        interrupt();
        EXPECT_EQ(OwnedProps() - before, isPaidAtOnce ? Props(1, 1) : Props(0, 0));
        Restart(Day);
        ReachHome();
        EXPECT_EQ(OwnedProps() - before, Props(1, 1));
    }
}

TEST_F(TasksTest, APlayerWhoLeavesTheResultBeforeTheDelayedTipIsPaidWithoutIt)
{
    BootAtHome(11);
    const Props before = OwnedProps();
    DoAllTasks();
    UIManager::Instance()->ShowUI(UIPath::SuccessDialog, 12, 0, 1);
    Check(true);
    UIManager::Instance()->CloseUI(UIPath::SuccessDialog, false);
    Game().Wait(1s);
    EXPECT_THAT(Game().Panels(), ElementsAre("Prefabs/HomePanel"));
    EXPECT_EQ(OwnedProps() - before, Props(1, 0));
}

TEST_F(TasksTest, ATipThatEndsEarlyPaysItsOwnStageAndNoWaitingChest)
{
    const auto closeTip = [&] {
        Check();
        Game().Wait(0.5s);
        UIManager::Instance()->CloseUI(UIPath::TaskTipDialog);
    };
    const auto leaveResult = [&] {
        UIManager::Instance()->ShowUI(UIPath::SuccessDialog, 12, 0, 1);
        Check(true);
        UIManager::Instance()->CloseUI(UIPath::SuccessDialog, false);
    };
    // Whether the tip's task finishes stage 2, whose chest holds a hint as stage 1's does.
    const std::tuple<const char*, bool, std::function<void()>> earlyEnds[] = {
        {"closing a task's tip before its bar is full", false, closeTip},
        {"leaving the result before a task's tip opens", false, leaveResult},
        {"closing a stage's tip before its bar is full", true, closeTip},
        {"leaving the result before a stage's tip opens", true, leaveResult},
    };
    BootAtHome(11);
    for (const auto& [name, finishesStage, endEarly] : earlyEnds) {
        SCOPED_TRACE(name);
        const Props before = OwnedProps();
        // Stage 1's chest has to wait its turn behind a contest's prize.
        RewardCollectDialog::Award({{PropType::Hint, 1}}, GameMode::Rank);
        DoAllTasks();
        UIManager::Instance()->ShowUI(UIPath::TaskDialog);
        Game().Wait(2s);
        ASSERT_EQ(Tasks().m_TaskData.m_Stage, 2);
        Tasks().MatchCard(TaskFace());
        Tasks().MatchCard(TaskFace());
        if (finishesStage)
            Tasks().SuccessGame();

        endEarly();
        Game().Wait(2s);
        EXPECT_EQ(OwnedProps() - before, Props(finishesStage ? 2 : 1, 0)) << "a stage is paid when no chest will open";
        UIManager::Instance()->CloseUI(UIPath::TaskDialog);
        for (int chest = 0; chest < 2; ++chest) {
            ASSERT_TRUE(TapWhenReady("RewardCollectDialog/m_BtnCollect"));
            Game().Wait(1s);
        }
        const Props paid(finishesStage ? 3 : 2, 0);
        EXPECT_EQ(OwnedProps() - before, paid);
        Restart(Day);
        ReachHome();
        EXPECT_EQ(OwnedProps() - before, paid);
    }
}

TEST_F(TasksTest, TheBoardCelebratesAStageThatNoSuccessScreenSaw)
{
    BootAtHome(11);
    const Props before = OwnedProps();
    DoAllTasks();
    ASSERT_TRUE(TapWhenReady("HomePanel/m_BtnTask"));
    ASSERT_TRUE(TapWhenReady("RewardCollectDialog/m_BtnCollect"));
    EXPECT_EQ(OwnedProps() - before, Props(1, 0));
    EXPECT_EQ(Tasks().StageRewardIndex, 1);
    Check();
    EXPECT_FALSE(Game().IsOpen("TaskTipDialog")) << "the stage's last task has had its moment";

    ASSERT_TRUE(TapWhenReady("TaskDialog/tab_3"));
    EXPECT_EQ(TextOf("task_3/m_LabelCount"), "<color=#c9672d>5</color><color=#6e4126>/6</color>");
    Game().Tap("TaskDialog/tab_1");
    EXPECT_EQ(TextOf("task_3/m_LabelCount"), "<color=#c9672d>5/5</color>");

    Game().Tap("TaskDialog/reward_3");
    EXPECT_TRUE(IsShown("TaskDialog/m_ShuffleObj"));
    Game().Tap("TaskDialog/reward_1");
    EXPECT_FALSE(IsShown("TaskDialog/m_CtnTipReward"));
}

TEST_F(TasksTest, AFinishedStageIsPaidOnceWhenNothingCelebratesIt)
{
    const auto leaveAFinishedStage = [] {
        // As an older release stored a stage whose last task was done off the result: finished and not moved on from.
        for (TaskInfo& task : Tasks().m_TaskData.m_StageTaskLists)
            task.m_CurCount = task.Target(1);
        Tasks().SaveData();
        Tasks().InitData();
    };
    // Each stage that the board celebrates opens its own chest, one after the other.
    const std::tuple<const char*, Props, Props, int, std::function<void()>> roads[] = {
        {"the next stage finished before the board opens", {0, 0}, {2, 0}, 2, [] { DoAllTasks(), DoAllTasks(); }},
        {"midnight before the board opens", {1, 0}, {1, 0}, 0, [&] { DoAllTasks(), Game().Skip(Day); }},
        {"a board of an older release", {0, 0}, {1, 0}, 1, leaveAFinishedStage},
    };
    BootAtHome(11);
    for (const auto& [name, paidAtOnce, paid, chests, road] : roads) {
        SCOPED_TRACE(name);
        Game().Skip(Day);
        Tasks().RefreshData();
        const Props before = OwnedProps();
        road();
        Tasks().RefreshData();
        EXPECT_EQ(OwnedProps() - before, paidAtOnce);

        ASSERT_TRUE(TapWhenReady("HomePanel/m_BtnTask"));
        Game().Wait(3s);
        int collected = 0;
        for (; collected <= chests && Game().IsOpen("RewardCollectDialog"); ++collected) {
            ASSERT_TRUE(TapWhenReady("RewardCollectDialog/m_BtnCollect"));
            Game().Wait(1s);
        }
        EXPECT_EQ(collected, chests);
        Game().Wait(2s);
        EXPECT_EQ(OwnedProps() - before, paid);
        Restart();
        ReachHome();
        EXPECT_EQ(OwnedProps() - before, paid);
    }
}

TEST_F(TasksTest, ATasksButtonLeadsToWhereItIsDone)
{
    BootAtHome(11);
    for (const auto& [button, screen] :
         {std::pair("task_2/m_BtnPlay", "Prefabs/DailyPuzzleUI"), {"task_3/m_BtnPlay", "Prefabs/GamePanel"}}) {
        ReachHome();
        ASSERT_TRUE(TapWhenReady("HomePanel/m_BtnTask"));
        ASSERT_TRUE(TapWhenReady(std::string("TaskDialog/") + button));
        Game().Wait(3s);
        EXPECT_THAT(Game().Panels(), ElementsAre(screen));
        Game().Back();
    }
}

/// Whether the board is all done follows from its stage and counts: a board whose last stage is reached, and so paid,
/// pays it no second time when that doesn't read.
TEST_F(TasksTest, AFinishedBoardStaysFinishedWhenThatDoesNotRead)
{
    BootAtHome(11);
    for (int stage = 1; stage <= 3; ++stage) {
        DoAllTasks();
        ASSERT_TRUE(Tasks().UICheckStageComplete());
    }
    ASSERT_TRUE(Record("DailyTaskData")["m_IsAllComplete"]);
    const Json sound = Record("DailyTaskData");
    for (const char* damage : {R"({"op": "replace", "path": "/m_IsAllComplete", "value": "x"})",
                               R"({"op": "replace", "path": "/m_IsAllComplete", "value": null})",
                               R"({"op": "remove", "path": "/m_IsAllComplete"})"}) {
        SCOPED_TRACE(damage);
        Store().SetString("DailyTaskData", sound.patch(Json::array({ParseJson(damage)})).dump());
        Tasks().InitData();
        const Props before = OwnedProps();
        EXPECT_EQ(Tasks().GetCompleteTaskCount(), 9);
        ASSERT_TRUE(TapWhenReady("HomePanel/m_BtnTask"));
        Game().Wait(2s);
        EXPECT_FALSE(Game().IsOpen("RewardCollectDialog"));
        EXPECT_EQ(OwnedProps(), before);
        EXPECT_TRUE(Record("DailyTaskData")["m_IsAllComplete"]);
        Game().Back();
        Game().Wait(1s);
    }
}

/// A count never passes its stage's target, so one that does says nothing but that the stages before were reached: it
/// finishes no stage early. Where the counts all fit a later stage, that stage is taken, which pays no chest again.
TEST_F(TasksTest, ACountAboveItsStagesTargetFinishesNothing)
{
    BootAtHome(11);
    DoAllTasks();
    ASSERT_TRUE(Tasks().UICheckStageComplete());
    Tasks().MatchCard(TaskFace());
    Tasks().MatchCard(TaskFace());
    const Json sound = Record("DailyTaskData");
    ASSERT_EQ(sound["m_Stage"], 2);
    ASSERT_EQ(StoredCounts(), (std::vector{6, 1, 5}));
    const struct {
        std::size_t task;
        int count;
        int stage;
        std::vector<int> counts;
    } damages[] = {
        {2, 999, 2, {6, 1, 5}},
        {2, 9, 2, {6, 1, 5}},
        {0, 7, 2, {4, 1, 5}}, // Stage 3 would have its wins at 6 at least.
        // As stage 3 reads with its stage lowered: its chest is still to win, and stage 2's isn't paid again.
        {2, 7, 3, {6, 1, 7}},
    };
    for (const auto& [task, count, stage, counts] : damages) {
        SCOPED_TRACE(Format("task {0} count {1}", task, count));
        m_Log.Clear();
        Json board = sound;
        board["m_StageTaskLists"][task]["m_CurCount"] = count;
        Store().SetString("DailyTaskData", board.dump());
        Tasks().InitData();
        EXPECT_EQ(StoredCounts(), counts) << "as read, so written";
        EXPECT_EQ(Record("DailyTaskData")["m_Stage"], stage);
        // No stage's target is above 8, so a count above that is one that the game never writes.
        EXPECT_EQ(m_Log.Contains(Format("without TaskData.m_StageTaskLists[{0}].m_CurCount", task)), count > 8);
        const Props before = OwnedProps();
        EXPECT_FALSE(Tasks().UICheckStageComplete());
        EXPECT_EQ(Tasks().m_TaskData.m_Stage, stage);
        EXPECT_EQ(OwnedProps(), before);
    }
}

TEST_F(TasksTest, AValueThatCannotBeCostsItselfAloneAndTheBoardGoesOn)
{
    BootAtHome(11);
    Tasks().SuccessGame();
    const Json sound = Record("DailyTaskData");
    // What each costs: only a list of tasks that doesn't read loses what they counted.
    const std::tuple<const char*, Json, std::array<int, 3>> damages[] = {
        {"/m_Stage", 4, {0, 0, 1}},
        {"/m_Stage", -1, {0, 0, 1}},
        {"/m_StageTaskLists", nullptr, {0, 0, 0}},
        {"/m_StageTaskLists/0/m_CardIndex", 35, {0, 0, 1}},
        {"/m_StageTaskLists/0/m_CardIndex", 0, {0, 0, 1}},
        {"/m_StageTaskLists/1/m_TaskEnum", 7, {0, 0, 1}},
        // A kind that its place rules out: the game deals the kinds in their order.
        {"/m_StageTaskLists/2/m_TaskEnum", 1, {0, 0, 1}},
        {"/m_StageTaskLists/2/m_TaskEnum", 0, {0, 0, 1}},
        {"/m_StageTaskLists/0/m_TaskEnum", 2, {0, 0, 1}},
        {"/m_StageTaskLists/2/m_TotalLists", {5, 6}, {0, 0, 1}},
        {"/m_StageTaskLists/2/m_TotalLists/0", 0, {0, 0, 1}},
        {"/m_StageTaskLists/2/m_LastCount", -1, {0, 0, 1}},
    };
    for (const auto& [place, value, counts] : damages) {
        Json damaged = sound;
        damaged[Json::json_pointer(place)] = value;
        Store().SetString("DailyTaskData", damaged.dump());
        Tasks().InitData();
        EXPECT_THAT(StoredCounts(), ElementsAreArray(counts)) << place;
        const Json stored = Record("DailyTaskData");
        EXPECT_EQ(stored["m_Stage"], 1) << place;
        EXPECT_EQ(stored["m_StageTaskLists"][1]["m_TaskEnum"], 1) << place;
        EXPECT_EQ(stored["m_StageTaskLists"][2]["m_TotalLists"], Json({5, 6, 8})) << place;
        EXPECT_THAT(stored["m_StageTaskLists"][0]["m_CardIndex"].get<int>(),
                    testing::AllOf(testing::Ge(1), testing::Le(34)))
            << place;
    }
    // A task put in twice makes the list longer than a board's, and its places tell no kind.
    for (const std::size_t task : {0, 1}) {
        Json damaged = sound;
        Json& tasks = damaged["m_StageTaskLists"];
        tasks.insert(tasks.begin() + std::ptrdiff_t(task) + 1, Json(tasks[task]));
        Store().SetString("DailyTaskData", damaged.dump());
        Tasks().InitData();
        EXPECT_THAT(StoredCounts(), ElementsAreArray(std::array{0, 0, 1})) << task;
    }
}

/// Whether the board is all done follows from its stage and counts: a flag that they rule out pays as the sound board
/// would, at the stages before the last, and so it does with the stage or a count damaged too. A board whose counts
/// all say it is done is done, whatever stage it says. At the last stage a board all done with a count short is as a
/// done board with that count lowered, or one in progress with its flag set: the two disagree and neither follows from
/// the other, so it is done, which pays its last chest no second time. (A board all done whose flag says it isn't is
/// one that an older release wrote, with its last stage full and unpaid: it pays that stage, by design.)
TEST_F(TasksTest, TheBoardIsAllDoneOnlyWhenItsLastStageIs)
{
    const std::pair<std::string, std::string> twins[] = {
        {Board("1", "true", "2", "3"), Board("1", "false", "2", "3")},
        {Board("2", "true", "5", "5"), Board("2", "false", "5", "5")},
        {Board("3", "true", "7", "7"), Board("3", "true", "8", "8")},
        {Board("\"x\"", "true", "5", "5"), Board("2", "false", "5", "5")},
        {Board("2", "true", "5", "\"x\""), Board("2", "false", "5", "5")},
        {Board("3", "true", "8", "7"), Board("3", "true", "8", "8")},
        {Board("3", "true", "0", "8"), Board("3", "true", "8", "8")},
        {Board("2", "true", "8", "8"), Board("3", "true", "8", "8")},
        {Board("3", "true", "\"x\"", "8"), Board("3", "true", "8", "8")},
        {Board("\"x\"", "true", "\"x\"", "\"x\""), Board("3", "true", "8", "8")},
    };
    BootAtHome(11);
    for (const auto& [damaged, sound] : twins) {
        SCOPED_TRACE(damaged);
        EXPECT_EQ(Journey(damaged), Journey(sound));
    }
}

/// The game never writes a count above its stage's target, so counts above it that fit a later stage say that the
/// stage stored is too low: the later one pays as the sound board would, where the stage stored would pay the chests of
/// the stages between again. Counts at a full stage's targets fit the stage after, which has paid it.
TEST_F(TasksTest, AStageBelowWhatItsCountsSayIsTheirs)
{
    const std::pair<std::string, std::string> twins[] = {
        {Board("1", "false", "8", "7"), Board("3", "false", "8", "7")},
        {Board("2", "false", "8", "7"), Board("3", "false", "8", "7")},
        {Board("1", "false", "6", "5"), Board("2", "false", "6", "5")},
        {Board("1", "false", "6", "6"), Board("3", "false", "6", "6")},
        {Board("\"x\"", "false", "8", "7"), Board("3", "false", "8", "7")},
    };
    BootAtHome(11);
    for (const auto& [damaged, sound] : twins) {
        SCOPED_TRACE(damaged);
        EXPECT_EQ(Journey(damaged), Journey(sound));
    }
}

} // namespace
} // namespace mahjong
