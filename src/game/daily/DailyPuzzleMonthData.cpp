#include "game/daily/DailyPuzzleMonthData.h"

#include "core/Format.h"
#include "core/Json.h"
#include "core/Log.h"
#include "foundation/storage/PlayerPrefsUtil.h"
#include "foundation/timing/TimeCenter.h"
#include "game/daily/DailyPuzzleUtility.h"

#include <algorithm>
#include <set>

namespace mahjong {

MAHJONG_JSON_RECORD(DailyMonthData, IsRewarded, m_CompleteDayLists, IsAllComplete)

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
    const auto isValid = [this](const DailyMonthData& record) {
        std::set<int> seen;
        return std::ranges::all_of(record.m_CompleteDayLists,
                                   [&](int day) { return day >= 1 && day <= DayCount() && seen.insert(day).second; });
    };
    if (const auto stored = PlayerPrefsUtil::GetValid<DailyMonthData>(m_PrefsTag, isValid)) {
        m_DailyMonthData = *stored;
        // Whether the month's chest is taken, when it doesn't read or is missing, is known only for a month not yet
        // won whole, whose chest can't have been taken. Of a month won whole it is taken, so that the chest is never
        // paid twice.
        const Json text = TryParseJson(PlayerPrefsUtil::GetString(m_PrefsTag)).value_or(Json());
        const auto rewarded = text.is_object() ? text.find("IsRewarded") : text.end();
        if (text.is_object() && (rewarded == text.end() || !JsonUtil::TryRead<bool>(*rewarded))) {
            m_DailyMonthData.IsRewarded =
                m_DailyMonthData.IsAllComplete || std::ssize(m_DailyMonthData.m_CompleteDayLists) == DayCount();
            Log::Warning(Format("{0}: whether the chest is taken is taken from the days won: {1}", m_PrefsTag,
                                m_DailyMonthData.IsRewarded));
            SaveMonthData();
        }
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
