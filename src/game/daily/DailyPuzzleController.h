/// The daily puzzle: one level for every day since the first of January 2024.
#pragma once

#include "foundation/util/Singleton.h"
#include "game/daily/DailyPuzzleMonthData.h"
#include "game/level/LevelHistoryData.h"

#include <deque>
#include <optional>

namespace mahjong {

class DailyPuzzleController : public Singleton<DailyPuzzleController> {
public:
    /// Builds the calendar anew from the store.
    void InitData();
    /// Adds the months and unlocks the days that have begun since, and reads the saved board again.
    void RefreshData();
    void RefreshHistoryData();

    /// Tells the daily screen that the day it started has been won.
    void CompleteDailyDayData();

    /// Oldest first. It holds January 2024 whatever the clock says, and never shrinks when the clock goes back.
    std::deque<DailyPuzzleMonthData> m_AllMonthDataLists;
    Ref<DailyPuzzleDayData> m_CheckedDayData; ///< The day started last, whose `m_Level` is played; empty before any.
    std::optional<LevelHistoryData> m_HistoryData;
};

} // namespace mahjong
