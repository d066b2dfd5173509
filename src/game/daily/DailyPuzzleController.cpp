/*
 * Keeps the list of months in step with the game clock, and the saved board beside it. InitData
 * empties the list and lets RefreshData fill it again, while RefreshData alone only updates and
 * extends it.
 */
#include "game/daily/DailyPuzzleController.h"

#include "foundation/events/EventManager.h"
#include "foundation/timing/TimeCenter.h"
#include "game/daily/DailyPuzzleUtility.h"

#include <algorithm>

namespace mahjong {

void DailyPuzzleController::InitData()
{
    m_AllMonthDataLists.clear();
    RefreshData();
}

void DailyPuzzleController::RefreshData()
{
    for (DailyPuzzleMonthData& month : m_AllMonthDataLists)
        month.RefreshMonthData();

    const DateTime today = TimeCenter::Instance().UTCNow();
    // Never below 0, so the first month is there even if the clock is set before it.
    const int lastIndex = std::max(0, DailyPuzzleUtility::GetMonthIndex(today.Year(), today.Month()));
    // Starts at the first month not yet listed, so nothing is added twice. In March 2024, with one
    // month listed, indexes 1 and 2 are added.
    for (int index = int(m_AllMonthDataLists.size()); index <= lastIndex; ++index) {
        const DateTime first = DateTime::FromUnixSeconds(DailyConst::FirstDailyTimestamp).AddMonths(index);
        m_AllMonthDataLists.emplace_back(first.Year(), first.Month());
    }
    RefreshHistoryData();
}

void DailyPuzzleController::RefreshHistoryData()
{
    m_HistoryData = DailyPuzzleUtility::GetDailyPuzzleHistoryData();
}

void DailyPuzzleController::CompleteDailyDayData()
{
    EventManager::Instance().TriggerEvent(EventName::Complete_Daily_Day_Level);
}

} // namespace mahjong
