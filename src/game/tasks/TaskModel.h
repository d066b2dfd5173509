/// Keeps the day's task board: renews it at UTC midnight, counts the game's events into it, and decides when a task or
/// a stage is finished.
#pragma once

#include "core/Callback.h"
#include "foundation/util/Singleton.h"
#include "game/tasks/TaskData.h"

#include <optional>

namespace mahjong {

class TaskModel : public Singleton<TaskModel> {
public:
    void InitData();

    /// Replaces the board of any other day, with whatever was left unfinished on it.
    void RefreshData();
    void SaveData() const;

    void MatchCard(int cardValue); ///< A pair of that face was matched, in any mode.
    void SuccessGame();            ///< A main level was won.
    void CompleteDaily();          ///< A daily puzzle was won.

    /// For the success screen: celebrates a task that has just been finished, and the stages that the play has
    /// finished since the last celebration, if any: the board has moved on from those already. Then `act` gets false;
    /// when there is nothing to celebrate it gets `isDelay`, at once.
    void CheckIsCompleteTask(bool isDelay, Callback<bool> act);

    /// For the task dialog: takes the finished stages that nothing has celebrated yet, and says whether there are any.
    /// They are then `FirstRewardStage` to `StageRewardIndex`. A board stored by an older release may hold a stage
    /// whose tasks are done and that was never moved on from: the start finishes such a stage, and this any other stage
    /// that is full all the same.
    bool UICheckStageComplete();

    /// Moves on from the current stage. Its chest is owed to the player from this frame on.
    void UnlockNextStage();

    /// Grants the props of the finished stages `first` to `last` without ceremony, when the player has left before
    /// their chests could open.
    void PayStages(int first, int last);

    /// Out of nine, over all stages.
    int GetCompleteTaskCount() const;

    TaskData m_TaskData;
    int StageRewardIndex = 0; ///< The stage being celebrated; the last, when several are.
    int FirstRewardStage = 0; ///< The first of the stages celebrated together, up to `StageRewardIndex`.

private:
    bool IsCounting() const;
    void AllocatingTask();
    void Count(TaskEnum kind, int cardValue = 0);
    bool CurStageIsComplete();
    void FinishStage(const TaskInfo& lastTask);
    void PayUncelebratedStages();
    void CelebrateTask(TaskInfo task, int firstStage, int stage, bool isStageDone, bool isDelay);
    void ShowTaskTip(int firstStage, int stage);

    /// Stages that the play has finished and moved on from, one after the other, and the task that finished the last.
    struct FinishedStages {
        int first = 0;
        int last = 0;
        TaskInfo lastTask;
    };

    std::optional<TaskEnum> m_FinallyTask; ///< The task that last reached its target since the last completion check.
    std::optional<FinishedStages> m_UncelebratedStages; ///< Their chests are owed, and no dialog has shown them yet.
    Callback<bool> m_CompleteCallBack;                  ///< How the caller of that check goes on.
};

} // namespace mahjong
