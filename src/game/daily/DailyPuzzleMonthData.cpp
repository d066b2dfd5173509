#include "game/daily/DailyPuzzleMonthData.h"

#include "core/Format.h"
#include "core/Json.h"
#include "core/Log.h"
#include "foundation/storage/PlayerPrefsUtil.h"
#include "foundation/timing/TimeCenter.h"
#include "game/daily/DailyPuzzleUtility.h"

#include <algorithm>
#include <array>

namespace mahjong {

/// The days of the longest month; a shorter month leaves out the days that it lacks.
constexpr auto DailyMonthRanges = std::to_array<JsonRange>({{"m_CompleteDayLists", 1, 31, JsonRange::Distinct}});
MAHJONG_JSON_RECORD_RANGED(DailyMonthData, DailyMonthRanges, IsRewarded, m_CompleteDayLists, IsAllComplete)

DailyPuzzleDayData::DailyPuzzleDayData(DateTime date, bool isComplete)
    : m_Date(date.Date()), m_Year(date.Year()), m_Month(date.Month()), m_Day(date.Day()),
      m_Level(DailyPuzzleUtility::GetDailyPuzzleLevelIdByDate(date)), m_IsComplete(isComplete)
{
    RefreshData();
}

void DailyPuzzleDayData::RefreshData()
{
    m_IsUnLock = m_Date <= TimeCenter::Instance().UTCNow();
}

DailyPuzzleMonthData::DailyPuzzleMonthData(int year, int month)
    : m_Year(year), m_Month(month), m_PrefsTag(Format(GameDefine::DailyPuzzleMonthData, year, month))
{
    LoadMonthData();
    for (int day = 1; day <= DayCount(); ++day)
        m_DayDataList.emplace_back(DateTime(year, month, day),
                                   std::ranges::count(m_DailyMonthData.m_CompleteDayLists, day) > 0);
    CheckAllComplete();
}

void DailyPuzzleMonthData::LoadMonthData()
{
    // Each day won stands alone: one that doesn't read, or can't be, is left out. Whether the month's chest is taken,
    // when it doesn't read or is missing, is known only for a month not yet won whole, whose chest can't have been
    // taken. Of a month won whole it is taken, so that the chest is never paid twice.
    bool isMended = false;
    const auto mend = [&](DailyMonthData& record, const UnreadParts& unread) {
        bool isWhole = !unread.LacksWithin("m_CompleteDayLists");
        if (std::erase_if(record.m_CompleteDayLists, [this](int day) { return day > DayCount(); }) > 0) {
            Log::Warning(m_PrefsTag + ": a day won that the month lacks is left out");
            isWhole = false;
        }
        if (unread.Lacks("IsRewarded")) {
            record.IsRewarded = record.IsAllComplete || std::ssize(record.m_CompleteDayLists) == DayCount();
            Log::Warning(Format("{0}: whether the chest is taken is taken from the days won: {1}", m_PrefsTag,
                                record.IsRewarded));
            isWhole = false;
        }
        isMended = !isWhole;
        return true;
    };
    if (const auto stored = PlayerPrefsUtil::GetValid<DailyMonthData>(m_PrefsTag, mend)) {
        m_DailyMonthData = *stored;
        if (isMended)
            SaveMonthData();
    } else {
        SaveMonthData();
    }
}

void DailyPuzzleMonthData::SaveMonthData() const
{
    PlayerPrefsUtil::Set(m_PrefsTag, m_DailyMonthData);
}

void DailyPuzzleMonthData::RefreshMonthData()
{
    for (DailyPuzzleDayData& day : m_DayDataList)
        day.RefreshData();
}

void DailyPuzzleMonthData::CompleteDay(int day)
{
    DailyPuzzleDayData* data = GetPuzzleDayDataByDy(day);
    if (!data || std::ranges::count(m_DailyMonthData.m_CompleteDayLists, day) > 0)
        return;
    m_DailyMonthData.m_CompleteDayLists.push_back(day);
    data->SetCompleteState(true);
    SaveMonthData();
    CheckAllComplete();
}

void DailyPuzzleMonthData::CheckAllComplete()
{
    if (IsAllComplete() || CompleteDayCount() != DayCount())
        return;
    m_DailyMonthData.IsAllComplete = true;
    SaveMonthData();
}

void DailyPuzzleMonthData::ReceiveReward()
{
    m_DailyMonthData.IsRewarded = true;
    SaveMonthData();
}

DailyPuzzleDayData* DailyPuzzleMonthData::GetPuzzleDayDataByDy(int day)
{
    return day >= 1 && day <= DayCount() ? &m_DayDataList[std::size_t(day - 1)] : nullptr;
}

DailyPuzzleDayData& DailyPuzzleMonthData::GetUnPassDayData()
{
    const auto open = std::find_if(m_DayDataList.rbegin(), m_DayDataList.rend(),
                                   [](const DailyPuzzleDayData& day) { return day.m_IsUnLock && !day.m_IsComplete; });
    return open == m_DayDataList.rend() ? m_DayDataList.front() : *open;
}

int DailyPuzzleMonthData::GetStartWeekIndex() const
{
    return int(m_DayDataList.front().m_Date.DayOfWeek().c_encoding());
}

} // namespace mahjong
