/// The rows of the trophy wall's daily tab: years, their quarters, and a trophy for each month.
#pragma once

#include "engine/scene/Component.h"

#include <deque>
#include <vector>

namespace mahjong {

class DailyPuzzleMonthData;
class MonthTrophy;
class Text;

/// A quarter.
struct TrophySeasonData {
    std::vector<Ref<DailyPuzzleMonthData>> m_MonthDataLists;
};

struct TrophyYearData {
    int m_Year = 0;
    std::vector<TrophySeasonData> m_SeasonDataLists;

    /// Sorts a calendar into years and quarters. The newest year, quarter and month each come first.
    static std::vector<TrophyYearData> Group(std::deque<DailyPuzzleMonthData>& months);
};

class TrophyMonthItem : public Component {
public:
    void Build();
    void Init(const DailyPuzzleMonthData& month);

private:
    Ref<MonthTrophy> m_Trophy;
    Ref<Text> m_LabelMonth;
};

/// A shelf.
class TrophySeasonItem : public Component {
public:
    void Build();
    void Init(const TrophySeasonData& quarter, float width);

private:
    Ref<Node> m_Content;
};

class TrophyYearItem : public Component {
public:
    void Build();
    void Init(const TrophyYearData& year, float width);

private:
    Ref<Node> m_CtnTitleRect;
    Ref<Text> m_LabelYear;
};

} // namespace mahjong
