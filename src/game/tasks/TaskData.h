/// The stored board of daily tasks: three tasks, done in three stages of rising targets.
#pragma once

#include "core/JsonFwd.h"

#include <array>
#include <cstdint>
#include <vector>

namespace mahjong {

enum class TaskEnum {
    Match = 0,   ///< Match pairs of one face.
    Daily = 1,   ///< Win a daily puzzle.
    Success = 2, ///< Win main levels.
};

namespace TaskConst {

inline constexpr int StageCount = 3;
inline constexpr int TaskCount = 3;
inline constexpr int UnlockCompleteLevel = 10; ///< Main levels to win before anything counts.

// The targets of each stage.
inline constexpr std::array<int, StageCount> m_CardTaskCountLists{4, 6, 8};
inline constexpr std::array<int, StageCount> m_DailySuccessCountLists{1, 1, 1};
inline constexpr std::array<int, StageCount> m_SuccessCountLists{5, 6, 8};

} // namespace TaskConst

struct TaskInfo {
    TaskEnum m_TaskEnum = TaskEnum::Match;
    int m_CardIndex = 0;           ///< The face that a `Match` task counts; 0 for the others.
    std::vector<int> m_TotalLists; ///< The target of each stage.
    int m_CurCount = 0;            ///< Carries over from stage to stage, and stops at the current stage's target.
    int m_LastCount = 0;           ///< The count at the last completion check.

    /// Stages count from 1.
    int Target(int stage) const { return m_TotalLists.at(stage - 1); }
    bool IsReached(int stage) const { return m_CurCount >= Target(stage); }
};

struct TaskData {
    int m_Stage = 1;                        ///< Stays at the last stage once that is finished.
    std::int64_t m_TimeStamp = 0;           ///< The UTC midnight that began the board's day, in Unix seconds.
    bool m_IsAllComplete = false;           ///< The last stage is finished.
    std::vector<TaskInfo> m_StageTaskLists; ///< In the order of `TaskEnum`.
};

MAHJONG_DECLARE_JSON(TaskInfo);
MAHJONG_DECLARE_JSON(TaskData);

} // namespace mahjong
