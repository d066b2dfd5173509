#include "game/tasks/TaskModel.h"

#include "core/Format.h"
#include "core/Log.h"
#include "foundation/panels/UIManager.h"
#include "foundation/storage/PlayerPrefsUtil.h"
#include "foundation/timing/TimeCenter.h"
#include "foundation/timing/TimeManager.h"
#include "game/data/PendingRewards.h"
#include "game/data/PlayerDataModule.h"
#include "game/level/RewardInfo.h"
#include "game/reporting/AnalyticsManager.h"
#include "game/tasks/TaskDialog.h"

#include <algorithm>
#include <array>
#include <optional>
#include <ranges>
#include <utility>

namespace mahjong {

namespace {

constexpr int FaceCount = 34; ///< Flowers and seasons are never a task's face.
/// No target is higher, and no count passes its target.
constexpr int MostTarget = std::ranges::max({std::ranges::max(TaskConst::m_CardTaskCountLists),
                                             std::ranges::max(TaskConst::m_DailySuccessCountLists),
                                             std::ranges::max(TaskConst::m_SuccessCountLists)});

} // namespace

constexpr auto TaskInfoRanges = std::to_array<JsonRange>({
    {"m_TaskEnum", int(TaskEnum::Match), int(TaskEnum::Success)},
    {"m_CardIndex", 0, FaceCount},
    {"m_TotalLists", 1, MostTarget},
    {"m_CurCount", 0, MostTarget},
    {"m_LastCount", 0, MostTarget},
});
MAHJONG_JSON_RECORD_RANGED(TaskInfo, TaskInfoRanges, m_TaskEnum, m_CardIndex, m_TotalLists, m_CurCount, m_LastCount)
constexpr auto TaskDataRanges = std::to_array<JsonRange>({
    {"m_Stage", 1, TaskConst::StageCount},
    {.member = "m_TimeStamp", .min = 0, .step = 24 * 60 * 60}, // A UTC midnight: a clock put back deals a later one.
});
MAHJONG_JSON_RECORD_RANGED(TaskData, TaskDataRanges, m_Stage, m_TimeStamp, m_IsAllComplete, m_StageTaskLists)

namespace {
constexpr Seconds TipDelay = 0.5s;

DateTime Today()
{
    return TimeCenter::Instance().UTCNow().Date();
}

TaskInfo NewTask(TaskEnum kind, const std::array<int, TaskConst::StageCount>& targets, int face = 0)
{
    return {.m_TaskEnum = kind, .m_CardIndex = face, .m_TotalLists = {targets.begin(), targets.end()}};
}

bool IsOnResult()
{
    return bool(UIManager::Instance()->GetUI(UIPath::SuccessDialog));
}

void OpenTip(const TaskInfo& task, int firstStage, int stage, const Action& followUp, bool isStageDone)
{
    // One left over from an earlier level would be handed back as it is, and never run this follow-up.
    UIManager::Instance()->CloseUI(UIPath::TaskTipDialog, false);
    UIManager::Instance()->ShowUI(UIPath::TaskTipDialog, task, stage, followUp, isStageDone, firstStage);
}

constexpr std::array StageTargets{TaskConst::m_CardTaskCountLists, TaskConst::m_DailySuccessCountLists,
                                  TaskConst::m_SuccessCountLists};

TaskInfo NewTaskOfKind(TaskEnum kind)
{
    return NewTask(kind, StageTargets[std::size_t(kind)], kind == TaskEnum::Match ? Rng().Range(1, FaceCount + 1) : 0);
}

/// The stored tasks, mended where a task's part follows from its place. The tasks are places, in the order of their
/// kinds: a kind that doesn't read is its place's, and the first task of each kind is kept. A kind with no task that
/// reads gets a new one, with nothing counted, and so do all three when the list doesn't read. Targets that aren't the
/// kind's are the kind's, a face that doesn't read is any, and the count last shown that doesn't read is the count.
/// Says of each kind whether its count read.
void MendTasks(TaskData& board, const UnreadPartsOf<TaskData>& unread,
               std::array<bool, TaskConst::TaskCount>& isCountRead)
{
    std::vector<TaskInfo> stored = std::exchange(board.m_StageTaskLists, {});
    bool isWhole = !unread.HoldsWithin(&TaskData::m_StageTaskLists);
    std::vector<std::size_t> places; // Where each task read stood in the stored list.
    const auto leftOut = unread.LeftOutOf(&TaskData::m_StageTaskLists);
    for (std::size_t place = 0, left = 0; places.size() < stored.size(); ++place) {
        if (left < leftOut.size() && leftOut[left].first == place)
            ++left;
        else
            places.push_back(place);
    }
    // The kinds are dealt in their order, so a task's kind is its place's: one that doesn't read, or that the place
    // rules out on a list of as many places as a board has tasks, is taken from the place. A longer list, such as
    // one with a task put in twice, tells no place's kind.
    constexpr auto Tasks = &TaskData::m_StageTaskLists;
    const bool isOfTheBoardsLength = stored.size() + leftOut.size() == std::size_t(TaskConst::TaskCount);
    for (std::size_t index = 0; index < stored.size(); ++index) {
        TaskInfo& task = stored[index];
        const TaskEnum ofPlace = TaskEnum(places[index]);
        if (unread.Holds<Tasks>(places[index], &TaskInfo::m_TaskEnum)) {
            task.m_TaskEnum = ofPlace;
        } else if (isOfTheBoardsLength && task.m_TaskEnum != ofPlace) {
            Log::Warning(Format("The task in place {0} reads as of kind {1}; it is of its place's, {2}", places[index],
                                int(task.m_TaskEnum), int(ofPlace)));
            task.m_TaskEnum = ofPlace;
            isWhole = false;
        }
    }
    for (int kind = 0; kind < TaskConst::TaskCount; ++kind) {
        std::optional<TaskInfo> kept;
        for (std::size_t index = 0; index < stored.size() && !kept; ++index) {
            TaskInfo task = stored[index];
            if (task.m_TaskEnum != TaskEnum(kind))
                continue;
            // Each kind has its targets, so others can't be.
            if (!std::ranges::equal(task.m_TotalLists, StageTargets[std::size_t(kind)])) {
                task.m_TotalLists.assign(StageTargets[std::size_t(kind)].begin(),
                                         StageTargets[std::size_t(kind)].end());
                isWhole = false;
            }
            if (task.m_TaskEnum == TaskEnum::Match ? task.m_CardIndex == 0 : task.m_CardIndex != 0) {
                task.m_CardIndex = task.m_TaskEnum == TaskEnum::Match ? Rng().Range(1, FaceCount + 1) : 0;
                isWhole = false;
            }
            if (unread.Holds<Tasks>(places[index], &TaskInfo::m_LastCount))
                task.m_LastCount = task.m_CurCount;
            isCountRead[std::size_t(kind)] = !unread.Holds<Tasks>(places[index], &TaskInfo::m_CurCount);
            kept = std::move(task);
        }
        board.m_StageTaskLists.push_back(kept.value_or(NewTaskOfKind(TaskEnum(kind))));
        isWhole = isWhole && kept;
    }
    isWhole = isWhole && stored.size() == std::size_t(TaskConst::TaskCount);
    if (!isWhole)
        Log::Warning("A task of the stored board that doesn't read whole keeps its place: " +
                     ToJsonText(Json(board.m_StageTaskLists)));
}

/// The stage and the counts follow from each other, since the counts carry over from stage to stage. A stage that
/// doesn't read is the first one not yet reached; one reached and not yet paid is then taken as paid, so that none is
/// paid twice. The board is all done only at its last stage, as that is when the game says so: a flag that a stage or
/// a count before the last stage rules out is taken from them, and one that doesn't read is all done when the last
/// stage is reached. A board all done whose counts all say so is at its last stage, whatever stage it says, and so is
/// one whose stage doesn't read and whose counts read say nothing against it. At the last stage a count short of its
/// target and the flag disagree, and neither follows from the other, as the game never lowers a count: the board is
/// all done, which pays the last chest no second time.
void MendBoard(TaskData& board, const UnreadPartsOf<TaskData>& unread)
{
    std::array<bool, TaskConst::TaskCount> isCountRead{};
    MendTasks(board, unread, isCountRead);
    const auto isLastReached = [&](const TaskInfo& task) { return task.IsReached(TaskConst::StageCount); };
    if (unread.Holds(&TaskData::m_Stage)) {
        board.m_Stage = 1;
        while (board.m_Stage < TaskConst::StageCount &&
               std::ranges::all_of(board.m_StageTaskLists,
                                   [&](const TaskInfo& task) { return task.IsReached(board.m_Stage); }))
            ++board.m_Stage;
        Log::Warning(Format("The task board's stage is taken from its counts: {0}", board.m_Stage));
    }
    if (unread.Holds(&TaskData::m_IsAllComplete)) {
        board.m_IsAllComplete =
            board.m_Stage == TaskConst::StageCount && std::ranges::all_of(board.m_StageTaskLists, isLastReached);
        Log::Warning(Format("Whether the task board is all done is taken from its counts: {0}", board.m_IsAllComplete));
    } else if (board.m_IsAllComplete) {
        // A count that doesn't read says nothing against it.
        bool isEachRead = true, isNoneShort = true;
        for (std::size_t kind = 0; kind < board.m_StageTaskLists.size(); ++kind) {
            isEachRead = isEachRead && isCountRead[kind];
            isNoneShort = isNoneShort && (!isCountRead[kind] || isLastReached(board.m_StageTaskLists[kind]));
        }
        // A stage that doesn't read says nothing against it either: the one taken from counts that don't read is too
        // low, and would pay its chests again.
        const bool isStageRead = !unread.Holds(&TaskData::m_Stage);
        if (board.m_Stage == TaskConst::StageCount) {
            if (!isNoneShort)
                Log::Warning("The task board at its last stage reads all done, and its counts fall short: " +
                             ToJsonText(Json(board.m_StageTaskLists)) + "; it is taken as all done");
        } else if (!isNoneShort || (!isEachRead && isStageRead)) {
            Log::Warning(Format("The task board at stage {0} is not all done, as its counts say", board.m_Stage));
            board.m_IsAllComplete = false;
        } else {
            Log::Warning(
                Format("The task board is all done, as its counts say, so its stage {0} is the last", board.m_Stage));
            board.m_Stage = TaskConst::StageCount;
        }
    }
    // The game never writes a count above its stage's target, so counts above it that all fit a later stage, each
    // between that stage's target and the one before, disagree with the stage, and neither follows from the other. The
    // later stage is taken: a stage lower than its counts plays the stages between again and pays their chests twice,
    // where a later one pays none twice. The latest that they fit is taken, as a stage full at its counts may have
    // been paid. A count above its stage's target that fits no stage along with the others is that count's alone.
    const auto isAbove = [&](std::size_t kind) {
        const TaskInfo& task = board.m_StageTaskLists[kind];
        return isCountRead[kind] && task.m_CurCount > task.Target(board.m_Stage);
    };
    const auto fits = [&](int stage) {
        for (std::size_t kind = 0; kind < board.m_StageTaskLists.size(); ++kind) {
            const TaskInfo& task = board.m_StageTaskLists[kind];
            if (isCountRead[kind] && (task.m_CurCount > task.Target(stage) || task.m_CurCount < task.Target(stage - 1)))
                return false;
        }
        return true;
    };
    if (!board.m_IsAllComplete && std::ranges::any_of(std::views::iota(std::size_t(0), isCountRead.size()), isAbove)) {
        for (int stage = TaskConst::StageCount; stage > board.m_Stage; --stage) {
            if (fits(stage)) {
                Log::Warning(Format("The task board's stage {0} is below what its counts say, {1}: stage {2} is taken",
                                    board.m_Stage, ToJsonText(Json(board.m_StageTaskLists)), stage));
                board.m_Stage = stage;
                break;
            }
        }
    }
    // Every count has reached the stages before, and on a board all done its own, so one that doesn't read is at least
    // their target. None passes its stage's target, so one that does says only that much, and finishes no stage early.
    for (TaskInfo& task : board.m_StageTaskLists) {
        const int floor = board.m_IsAllComplete ? task.Target(board.m_Stage)
                          : board.m_Stage > 1   ? task.Target(board.m_Stage - 1)
                                                : 0;
        if (task.m_CurCount > task.Target(board.m_Stage)) {
            Log::Warning(Format("A task's count passes its stage's target: {0} of {1}, so it is taken as {2}",
                                task.m_CurCount, task.Target(board.m_Stage), floor));
            task.m_CurCount = floor;
        }
        task.m_CurCount = std::max(task.m_CurCount, floor);
        task.m_LastCount = std::min(task.m_LastCount, task.m_CurCount);
    }
}

} // namespace

// ---- The board

void TaskModel::InitData()
{
    const auto mend = [](TaskData& board, const UnreadPartsOf<TaskData>& unread) {
        MendBoard(board, unread);
        return true;
    };
    std::optional<TaskData> stored = PlayerPrefsUtil::GetValid<TaskData>(
        GameDefine::DailyTaskData, mend, TaskData{.m_TimeStamp = Today().UnixSeconds()});
    if (!stored)
        return AllocatingTask();
    m_TaskData = *std::move(stored);
    // An older release moved on from a stage only once something celebrated it, so a game that ended first left the
    // stage's tasks full and its chest not owed, the last stage's too. It is owed from now on, whatever comes next.
    if (!m_TaskData.m_IsAllComplete && CurStageIsComplete())
        FinishStage(m_TaskData.m_StageTaskLists.back());
    RefreshData();
}

void TaskModel::RefreshData()
{
    if (DateTime::FromUnixSeconds(m_TaskData.m_TimeStamp).Date() != Today())
        AllocatingTask();
}

void TaskModel::AllocatingTask()
{
    PayUncelebratedStages(); // What the old board finished is the player's, shown or not.
    m_FinallyTask.reset();
    m_TaskData = {.m_TimeStamp = Today().UnixSeconds(),
                  .m_StageTaskLists = {
                      NewTask(TaskEnum::Match, TaskConst::m_CardTaskCountLists, Rng().Range(1, FaceCount + 1)),
                      NewTask(TaskEnum::Daily, TaskConst::m_DailySuccessCountLists),
                      NewTask(TaskEnum::Success, TaskConst::m_SuccessCountLists),
                  }};
    SaveData();
}

void TaskModel::SaveData() const
{
    PlayerPrefsUtil::Set(GameDefine::DailyTaskData, m_TaskData);
}

// ---- Counting

void TaskModel::MatchCard(int cardValue)
{
    Count(TaskEnum::Match, cardValue);
}

void TaskModel::SuccessGame()
{
    Count(TaskEnum::Success);
}

void TaskModel::CompleteDaily()
{
    Count(TaskEnum::Daily);
}

bool TaskModel::IsCounting() const
{
    return !m_TaskData.m_IsAllComplete && PlayerDataModule::Instance().CurrentLevel() > TaskConst::UnlockCompleteLevel;
}

void TaskModel::Count(TaskEnum kind, int cardValue)
{
    if (!IsCounting())
        return;
    const TaskInfo* reached = nullptr;
    for (TaskInfo& task : m_TaskData.m_StageTaskLists) {
        const bool counts = task.m_TaskEnum == kind && (kind != TaskEnum::Match || task.m_CardIndex == cardValue);
        if (!counts || task.IsReached(m_TaskData.m_Stage))
            continue;
        ++task.m_CurCount;
        if (task.IsReached(m_TaskData.m_Stage)) {
            m_FinallyTask = kind;
            reached = &task;
        }
    }
    if (reached && CurStageIsComplete())
        FinishStage(*reached);
    SaveData();
}

int TaskModel::GetCompleteTaskCount() const
{
    if (m_TaskData.m_IsAllComplete)
        return TaskConst::StageCount * TaskConst::TaskCount;
    const auto isReached = [this](const TaskInfo& task) { return task.IsReached(m_TaskData.m_Stage); };
    return (m_TaskData.m_Stage - 1) * TaskConst::TaskCount +
           int(std::ranges::count_if(m_TaskData.m_StageTaskLists, isReached));
}

// ---- Finishing tasks and stages

bool TaskModel::CurStageIsComplete()
{
    for (TaskInfo& task : m_TaskData.m_StageTaskLists) {
        if (!task.IsReached(m_TaskData.m_Stage))
            return false;
        task.m_CurCount = task.Target(m_TaskData.m_Stage);
    }
    return true;
}

void TaskModel::UnlockNextStage()
{
    PendingRewards::Earn(GameMode::None, RewardInfo::GetTaskReward(m_TaskData.m_Stage));
    if (m_TaskData.m_Stage == TaskConst::StageCount)
        m_TaskData.m_IsAllComplete = true;
    else
        ++m_TaskData.m_Stage;
    SaveData();
}

/// In the frame that finishes the stage, as a level's chest is owed in the frame that stores the win: the game may end
/// before anything celebrates it, and what is played meanwhile counts towards the next stage.
void TaskModel::FinishStage(const TaskInfo& lastTask)
{
    // A stage finished before this one, with nothing to celebrate it since, waits to be celebrated along with it:
    // each chest opens in its turn.
    const int first = m_UncelebratedStages ? m_UncelebratedStages->first : m_TaskData.m_Stage;
    m_UncelebratedStages = FinishedStages{first, m_TaskData.m_Stage, lastTask};
    UnlockNextStage();
}

void TaskModel::PayUncelebratedStages()
{
    if (const auto finished = std::exchange(m_UncelebratedStages, std::nullopt))
        PayStages(finished->first, finished->last);
}

void TaskModel::PayStages(int first, int last)
{
    for (int stage = first; stage <= last; ++stage)
        PendingRewards::Pay(GameMode::None, RewardInfo::GetTaskReward(stage));
}

bool TaskModel::UICheckStageComplete()
{
    if (const auto finished = std::exchange(m_UncelebratedStages, std::nullopt)) {
        m_FinallyTask.reset();
        FirstRewardStage = finished->first;
        StageRewardIndex = finished->last;
        return true;
    }
    if (m_TaskData.m_IsAllComplete || !CurStageIsComplete())
        return false;
    m_FinallyTask.reset();
    FirstRewardStage = StageRewardIndex = m_TaskData.m_Stage;
    UnlockNextStage();
    return true;
}

void TaskModel::CheckIsCompleteTask(bool isDelay, Callback<bool> act)
{
    m_CompleteCallBack = std::move(act);
    // The last stage, once finished, leaves a board that counts no more.
    const auto finishedStages = std::exchange(m_UncelebratedStages, std::nullopt);
    if (!finishedStages && !IsCounting())
        return m_CompleteCallBack(isDelay);

    const auto finishedTask = std::exchange(m_FinallyTask, std::nullopt);
    if (finishedStages) {
        CelebrateTask(finishedStages->lastTask, finishedStages->first, finishedStages->last, true, isDelay);
    } else if (finishedTask) {
        CelebrateTask(m_TaskData.m_StageTaskLists.at(std::size_t(*finishedTask)), m_TaskData.m_Stage,
                      m_TaskData.m_Stage, false, isDelay);
    } else {
        m_CompleteCallBack(isDelay);
    }
    for (TaskInfo& task : m_TaskData.m_StageTaskLists)
        task.m_LastCount = task.m_CurCount;
}

/// The task and its stages travel by value: a finished stage has been moved on from, and midnight may replace the
/// board altogether. The tip shows the task that finished the last of the stages, `firstStage` to `stage`.
void TaskModel::CelebrateTask(TaskInfo task, int firstStage, int stage, bool isStageDone, bool isDelay)
{
    FirstRewardStage = firstStage;
    StageRewardIndex = stage;
    Action followUp = Bind(this, [this] { m_CompleteCallBack(false); });
    if (isStageDone) {
        for (int finished = firstStage; finished <= stage; ++finished)
            AnalyticsManager::Instance().CompleteTaskState(finished);
        followUp = Bind(this, [this, firstStage, stage] { ShowTaskTip(firstStage, stage); });
    }

    if (!isDelay)
        return OpenTip(task, firstStage, stage, followUp, isStageDone);

    // A player who moves on meanwhile gets no tip: nothing would close it, and it takes the back key. Only a finished
    // stage is owed; another stage's chest of the same props may be waiting for its turn.
    task.m_LastCount = task.m_CurCount;
    TimeManager::Instance().WaitForAction(
        TipDelay, Bind(this, [this, task, firstStage, stage, followUp, isStageDone, wasOnResult = IsOnResult()] {
            if (!wasOnResult || IsOnResult())
                OpenTip(task, firstStage, stage, followUp, isStageDone);
            else if (isStageDone)
                PayStages(firstStage, stage);
        }));
}

void TaskModel::ShowTaskTip(int firstStage, int stage)
{
    if (const auto dialog = UIManager::Instance()->ShowUI(UIPath::TaskDialog).As<TaskDialog>())
        dialog->CompleteStage(stage, m_CompleteCallBack, true, firstStage);
}

} // namespace mahjong
