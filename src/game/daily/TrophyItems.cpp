/*
 * Sorts the months into years and quarters, and fills the wall's rows from the result. Each Init
 * makes the items one level down, so a single call on a year builds its shelves and trophies.
 * Nothing old is cleared, so an item takes one Init.
 */
#include "game/daily/TrophyItems.h"

#include "engine/scene/Node.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "game/daily/DailyPuzzleMonthData.h"
#include "game/daily/MonthTrophy.h"

namespace mahjong {

namespace {

constexpr int MonthsInQuarter = 3;

void SetWidth(Node& node, float width)
{
    node.SetSize({width, node.Size().y});
}

} // namespace

std::vector<TrophyYearData> TrophyYearData::Group(std::deque<DailyPuzzleMonthData>& months)
{
    std::vector<TrophyYearData> years;
    // Walks from the back, and compares only with the year added last, so the months must be in
    // order of date.
    for (auto month = months.rbegin(); month != months.rend(); ++month) {
        if (years.empty() || years.back().m_Year != month->m_Year)
            years.push_back({month->m_Year, {}});
        auto& quarters = years.back().m_SeasonDataLists;
        // Going backwards, months 12, 9, 6 and 3 each open a quarter. From May on, May opens one
        // because there is none yet, April joins it, and March starts the next.
        if (quarters.empty() || month->m_Month % MonthsInQuarter == 0)
            quarters.emplace_back();
        quarters.back().m_MonthDataLists.emplace_back(*month);
    }
    return years;
}

void TrophyMonthItem::Init(const DailyPuzzleMonthData& month)
{
    m_LabelMonth->SetText(Localize(Format("k_dc_month_{0}", month.m_Month)));
    m_Trophy->Show(month);
}

void TrophySeasonItem::Init(const TrophySeasonData& quarter, float width)
{
    for (const auto& month : quarter.m_MonthDataLists)
        Instantiate<TrophyMonthItem>(*m_Content, "TrophyMonthItem").Init(*month);
    SetWidth(Owner(), width);
}

void TrophyYearItem::Init(const TrophyYearData& year, float width)
{
    m_LabelYear->SetText(std::to_string(year.m_Year));
    for (const TrophySeasonData& quarter : year.m_SeasonDataLists)
        Instantiate<TrophySeasonItem>(Owner(), "TrophySeasonItem").Init(quarter, width);
    SetWidth(Owner(), width);
    SetWidth(*m_CtnTitleRect, width);
}

} // namespace mahjong
