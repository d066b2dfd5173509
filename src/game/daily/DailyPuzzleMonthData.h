/// The daily puzzle's calendar: a month and its days. All dates are UTC dates of the game clock.
#pragma once

#include "core/DateTime.h"
#include "core/Ref.h"
#include "game/daily/DailyMonthData.h"

#include <deque>
#include <string>

namespace mahjong {

class DailyPuzzleDayData : public Tracked {
public:
    DailyPuzzleDayData(DateTime date, bool isComplete);

    /// Locks or unlocks the day by today's date.
    void RefreshData();
    void SetCompleteState(bool isComplete) { m_IsComplete = isComplete; }
    void SetUnlockState(bool isUnlock) { m_IsUnLock = isUnlock; }
    bool IsSameDay(const DailyPuzzleDayData& other) const { return m_Date == other.m_Date; }

    const DateTime m_Date; ///< At midnight.
    const int m_Year;
    const int m_Month;
    const int m_Day;
    const int m_Level;
    bool m_IsComplete;
    bool m_IsUnLock = false; ///< It is today or in the past.
};

class DailyPuzzleMonthData : public Tracked {
public:
    /// Reads the month's stored record, or stores a fresh one.
    DailyPuzzleMonthData(int year, int month);

    void RefreshMonthData();
    void CompleteDay(int day);
    void ReceiveReward();
    void SaveMonthData() const;

    /// Null when the month has no such day.
    DailyPuzzleDayData* GetPuzzleDayDataByDy(int day);
    /// The latest day that is open and not yet won; the first day when there is none.
    DailyPuzzleDayData& GetUnPassDayData();
    /// The weekday of the first day, from 0 for Sunday.
    int GetStartWeekIndex() const;

    int DayCount() const { return DateTime::DaysInMonth(m_Year, m_Month); }
    int CompleteDayCount() const { return int(m_DailyMonthData.m_CompleteDayLists.size()); }
    bool IsAllComplete() const { return m_DailyMonthData.IsAllComplete; }
    bool IsRewarded() const { return m_DailyMonthData.IsRewarded; }

    const int m_Year;
    const int m_Month; ///< From 1.

private:
    void LoadMonthData();
    void CheckAllComplete();

    const std::string m_PrefsTag;
    std::deque<DailyPuzzleDayData> m_DayDataList;
    DailyMonthData m_DailyMonthData;
};

} // namespace mahjong
