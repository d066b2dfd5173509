/*
 * Numbers days and months from the first daily puzzle, and uses these numbers to find a day's
 * level and a month's trophy art.
 */
#include "game/daily/DailyPuzzleUtility.h"

#include "foundation/storage/PlayerPrefsUtil.h"
#include "game/daily/DailyPuzzleMonthData.h"
#include "game/data/DataManager.h"

#include <algorithm>

namespace mahjong {

namespace {

DateTime FirstDay()
{
    return DateTime::FromUnixSeconds(DailyConst::FirstDailyTimestamp);
}

} // namespace

std::optional<LevelHistoryData> DailyPuzzleUtility::GetDailyPuzzleHistoryData()
{
    return LevelHistoryData::Parse(PlayerPrefsUtil::GetString(GameDefine::DailyPuzzleHistoryData));
}

int DailyPuzzleUtility::GetDailyPuzzleLevelIdByDate(DateTime date)
{
    // Part days are rounded down: 3 January 2024 at 15:00 is 2 whole days on, which gives level 3.
    return std::max(1, int(std::chrono::floor<std::chrono::days>(date - FirstDay()).count()) + 1);
}

int DailyPuzzleUtility::GetDailyPuzzleLevelIdByDay(const DailyPuzzleDayData& day)
{
    return GetDailyPuzzleLevelIdByDate(day.m_Date);
}

DateTime DailyPuzzleUtility::GetDailyPuzzleDayByLevel(int level)
{
    // The way back, to the start of the day: level 3 is 2 days on, 3 January.
    return FirstDay() + std::chrono::days(std::int64_t(level) - 1);
}

int DailyPuzzleUtility::GetMonthIndex(int year, int month)
{
    // March 2025 gives 1 * 12 + 3 - 1 = 14.
    return (year - FirstDay().Year()) * 12 + month - FirstDay().Month();
}

int DailyPuzzleUtility::GetTrophyIndexByPuzzleMonthData(const DailyPuzzleMonthData& month)
{
    return GetMonthIndex(month.m_Year, month.m_Month);
}

const DailyMonthSprite& DailyPuzzleUtility::GetTrophyArt(const DailyPuzzleMonthData& month)
{
    const DataManager& data = *DataManager::Instance();
    // At least 1, because an empty table would otherwise make the remainder divide by zero. With
    // 12 entries, month 14 takes entry 2.
    const int count = std::max(1, int(data.Sprites().m_DailyMonthLists.size()));
    return data.GetDailyMonthData(GetTrophyIndexByPuzzleMonthData(month) % count);
}

} // namespace mahjong
