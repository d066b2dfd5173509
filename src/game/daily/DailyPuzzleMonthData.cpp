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

namespace {

/// The record doesn't hold its month, which its key names: the month itself is handed to the read. Without it, the days
/// of the longest month.
std::int64_t LastDayOf(const JsonReading& reading)
{
    const DailyPuzzleMonthData* month = reading.Given<DailyPuzzleMonthData>();
    return month ? month->DayCount() : 31;
}

} // namespace

constexpr auto DailyMonthRanges = std::to_array<JsonRange>(
    {{.member = "m_CompleteDayLists", .min = 1, .items = JsonRange::Distinct, .maxOfRead = LastDayOf}});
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
    // Each day won stands alone: one that doesn't read, or that the month lacks, is left out. Whether the month is won
    // whole follows from its days: a stored "won whole" stands against them only where days didn't read that could
    // make the month whole. Whether its chest is taken, when that doesn't read or is missing, is known only of a
    // month that can't have been won whole, whose chest can't have been taken; of one that may have been it is taken,
    // so that the chest is never paid twice.
    const auto mend = [&](DailyMonthData& record, const UnreadPartsOf<DailyMonthData>& unread) {
        const int dayCount = int(record.m_CompleteDayLists.size());
        const bool isWonWhole = dayCount == DayCount();
        const bool mayHoldEveryDay =
            unread.Holds(&DailyMonthData::m_CompleteDayLists) ||
            dayCount + std::ssize(unread.LeftOutOf(&DailyMonthData::m_CompleteDayLists)) >= DayCount();
        const bool isFlagRead = !unread.Holds(&DailyMonthData::IsAllComplete);
        const bool isAllComplete = isWonWhole || (isFlagRead && record.IsAllComplete && mayHoldEveryDay);
        if (record.IsAllComplete != isAllComplete) {
            Log::Warning(Format("{0}: whether the month is won whole is taken from its {1} days won of {2}: {3}",
                                m_PrefsTag, dayCount, DayCount(), isAllComplete));
            record.IsAllComplete = isAllComplete;
        }
        if (unread.Holds(&DailyMonthData::IsRewarded)) {
            record.IsRewarded = isAllComplete || (!isFlagRead && mayHoldEveryDay &&
                                                  unread.HoldsWithin(&DailyMonthData::m_CompleteDayLists));
            Log::Warning(Format("{0}: whether the chest is taken is taken from the days won: {1}", m_PrefsTag,
                                record.IsRewarded));
        } else if (record.IsRewarded && !isAllComplete) {
            // The chest is paid only for a month won whole; of the two, the reading that pays no more is kept.
            Log::Warning(Format("{0}: the chest is taken of a month with {1} days won of {2}, and stays taken",
                                m_PrefsTag, dayCount, DayCount()));
        }
        return true;
    };
    if (const auto stored = PlayerPrefsUtil::GetValid<DailyMonthData>(m_PrefsTag, mend, DailyMonthData(), *this))
        m_DailyMonthData = *stored;
    else
        SaveMonthData();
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
