#include "core/Format.h"
#include "core/Json.h"
#include "foundation/timing/TimeCenter.h"
#include "game/daily/DailyPuzzleController.h"
#include "game/daily/DailyPuzzleUtility.h"
#include "game/daily/TrophyItems.h"
#include "support/EngineTest.h"

namespace mahjong {
namespace {

constexpr const char* FreshMonth = R"({"IsRewarded":false,"m_CompleteDayLists":[],"IsAllComplete":false})";

class DailyPuzzleTest : public EngineTest {
protected:
    static std::deque<DailyPuzzleMonthData>& Months() { return DailyPuzzleController::Instance().m_AllMonthDataLists; }

    void MoveClockTo(DateTime now)
    {
        Host().SkipWallClock(now - TimeCenter::Instance().UTCNow());
        DailyPuzzleController::Instance().RefreshData();
    }
};

TEST_F(DailyPuzzleTest, DaysAndLevelsCountFromTheFirstOfJanuary2024)
{
    const std::pair<DateTime, int> cases[] = {
        {{2024, 1, 1}, 1}, {{2024, 2, 1}, 32}, {{2024, 12, 31}, 366}, {{2025, 1, 1}, 367}};
    for (const auto& [date, level] : cases) {
        EXPECT_EQ(DailyPuzzleDayData(date, false).m_Level, level);
        EXPECT_EQ(DailyPuzzleUtility::GetDailyPuzzleDayByLevel(level), date);
    }
    EXPECT_EQ(DailyPuzzleDayData({2023, 6, 1}, false).m_Level, 1);
    EXPECT_EQ(DailyPuzzleUtility::GetTrophyIndexByPuzzleMonthData({2026, 3}), 26);
}

TEST_F(DailyPuzzleTest, TheCalendarHasJanuary2024WhateverTheClockSaysAndGrowsWithIt)
{
    MoveClockTo({2019, 5, 5});
    ASSERT_EQ(Months().size(), 1u);
    EXPECT_FALSE(Months().front().GetUnPassDayData().m_IsUnLock);

    MoveClockTo({2024, 1, 1, 0, 1});
    ASSERT_EQ(Months().size(), 1u);
    EXPECT_TRUE(Months().front().GetUnPassDayData().m_IsUnLock);

    MoveClockTo({2025, 3, 10, 23, 50});
    ASSERT_EQ(Months().size(), 15u);
    DailyPuzzleMonthData& march = Months().back();
    EXPECT_EQ(Prefs().GetString("DailyPuzzleMonthData_2025_3"), FreshMonth);
    EXPECT_EQ(march.GetStartWeekIndex(), 6);
    EXPECT_EQ(march.GetUnPassDayData().m_Day, 10);

    march.CompleteDay(10);
    EXPECT_EQ(march.GetUnPassDayData().m_Day, 9);
    MoveClockTo({2025, 3, 11, 0, 1});
    EXPECT_EQ(march.GetUnPassDayData().m_Day, 11);
}

TEST_F(DailyPuzzleTest, AMonthIsCompleteWithItsLastDayAndEachDayCountsOnce)
{
    DailyPuzzleMonthData february(2024, 2);
    for (const int day : {7, 3, 7, 0, 30})
        february.CompleteDay(day);
    EXPECT_EQ(Prefs().GetString("DailyPuzzleMonthData_2024_2"),
              R"({"IsRewarded":false,"m_CompleteDayLists":[7,3],"IsAllComplete":false})");

    for (int day = 1; day <= 28; ++day)
        february.CompleteDay(day);
    EXPECT_FALSE(february.IsAllComplete());
    const std::string twentyEightDays = Prefs().GetString("DailyPuzzleMonthData_2024_2");
    february.CompleteDay(29);
    EXPECT_TRUE(DailyPuzzleMonthData(2024, 2).IsAllComplete());
    EXPECT_EQ(february.GetUnPassDayData().m_Day, 1);

    // The same 28 days fill a shorter February, which is noticed as it is read.
    Prefs().SetString("DailyPuzzleMonthData_2025_2", twentyEightDays);
    EXPECT_TRUE(DailyPuzzleMonthData(2025, 2).IsAllComplete());
    EXPECT_THAT(Prefs().GetString("DailyPuzzleMonthData_2025_2"), testing::HasSubstr(R"("IsAllComplete":true)"));
}

TEST_F(DailyPuzzleTest, ADamagedDayCostsItselfAloneAndADamagedMonthTouchesNoOther)
{
    Prefs().SetString("DailyPuzzleMonthData_2024_5", R"({"m_CompleteDayLists":[4],"extra":1})");
    Prefs().SetString("DailyPuzzleHistoryData", "{");
    // A day that can't be, one that April lacks or one won twice, is left out as one that doesn't read.
    const std::pair<const char*, const char*> cases[] = {
        {"{", "[]"},
        {R"({"m_CompleteDayLists":[31]})", "[]"},
        {R"({"m_CompleteDayLists":[0,3]})", "[3]"},
        {R"({"m_CompleteDayLists":[2,-1,5]})", "[2,5]"},
        {R"({"m_CompleteDayLists":[2,2]})", "[2]"},
        {R"({"m_CompleteDayLists":[2,"x",0]})", "[2]"},
    };
    for (const auto& [text, days] : cases) {
        SCOPED_TRACE(text);
        m_Log.Clear();
        Prefs().SetString("DailyPuzzleMonthData_2024_4", text);
        DailyPuzzleController::Instance().InitData();
        EXPECT_TRUE(m_Log.Contains("DailyPuzzleMonthData_2024_4"));
        EXPECT_EQ(Prefs().GetString("DailyPuzzleMonthData_2024_4"),
                  Format(R"({{"IsRewarded":false,"m_CompleteDayLists":{0},"IsAllComplete":false}})", days));
        EXPECT_TRUE(Months()[4].GetPuzzleDayDataByDy(4)->m_IsComplete);
        EXPECT_FALSE(DailyPuzzleController::Instance().m_HistoryData);
    }

    // A member that can't be read is one that the month lacks, a day that can't be read is left out, and the rest of
    // the month stands.
    Prefs().SetString("DailyPuzzleMonthData_2024_4", R"({"IsRewarded":true,"m_CompleteDayLists":null})");
    DailyPuzzleController::Instance().InitData();
    EXPECT_TRUE(Months()[3].IsRewarded());
    EXPECT_TRUE(m_Log.Contains(R"("DailyPuzzleMonthData_2024_4" is read without DailyMonthData.m_CompleteDayLists)"));
    Prefs().SetString("DailyPuzzleMonthData_2024_4", R"({"IsRewarded":true,"m_CompleteDayLists":[1,"x"]})");
    DailyPuzzleController::Instance().InitData();
    EXPECT_TRUE(Months()[3].IsRewarded());
    EXPECT_TRUE(Months()[3].GetPuzzleDayDataByDy(1)->m_IsComplete);
    EXPECT_TRUE(m_Log.Contains("DailyMonthData.m_CompleteDayLists[1]"));

    // Whether the chest of a month won whole is taken, when it doesn't read or is missing, is that it is: the chest
    // is never paid twice.
    Json wonWhole = ParseJson(R"({"IsRewarded":true,"m_CompleteDayLists":[],"IsAllComplete":true})");
    for (int day = 1; day <= 30; ++day)
        wonWhole["m_CompleteDayLists"].push_back(day);
    for (const char* damage :
         {R"({"op": "remove", "path": "/IsRewarded"})", R"({"op": "replace", "path": "/IsRewarded", "value": null})",
          R"({"op": "replace", "path": "/IsRewarded", "value": 0})",
          R"({"op": "replace", "path": "/IsRewarded", "value": "x"})"}) {
        SCOPED_TRACE(damage);
        Prefs().SetString("DailyPuzzleMonthData_2024_4", wonWhole.patch(Json::array({ParseJson(damage)})).dump());
        DailyPuzzleController::Instance().InitData();
        EXPECT_TRUE(Months()[3].IsAllComplete());
        EXPECT_TRUE(Months()[3].IsRewarded());
    }

    // Of a month won whole, a day and the chest's flag that don't read: the month is still whole, and its chest taken.
    // Without the month's own flag, a chest's flag that doesn't read is still taken where the days could be whole.
    for (const char* flag : {"IsAllComplete", "IsRewarded"}) {
        Json lostDay = wonWhole;
        lostDay["m_CompleteDayLists"][4] = "x";
        lostDay["IsRewarded"] = "x";
        lostDay[flag] = "x";
        Prefs().SetString("DailyPuzzleMonthData_2024_4", lostDay.dump());
        DailyPuzzleController::Instance().InitData();
        EXPECT_EQ(Months()[3].IsAllComplete(), flag == std::string("IsRewarded")) << flag;
        EXPECT_TRUE(Months()[3].IsRewarded()) << flag;
        Months()[3].CompleteDay(5);
        EXPECT_TRUE(DailyPuzzleMonthData(2024, 4).IsAllComplete()) << flag;
        EXPECT_TRUE(DailyPuzzleMonthData(2024, 4).IsRewarded()) << flag;
    }

    // The days are those of the month that the key names: February has a 29th in a leap year alone.
    for (const auto& [key, days] :
         {std::pair("DailyPuzzleMonthData_2024_2", "[28,29]"), std::pair("DailyPuzzleMonthData_2025_2", "[28]")}) {
        Prefs().SetString(key, R"({"IsRewarded":false,"m_CompleteDayLists":[28,29],"IsAllComplete":false})");
        DailyPuzzleController::Instance().InitData();
        EXPECT_EQ(Prefs().GetString(key),
                  Format(R"({{"IsRewarded":false,"m_CompleteDayLists":{0},"IsAllComplete":false}})", days));
    }
}

TEST_F(DailyPuzzleTest, TheWallHasAShelfForEachQuarterNewestFirst)
{
    MoveClockTo({2025, 5, 10});
    std::string wall;
    for (const TrophyYearData& year : TrophyYearData::Group(Months())) {
        wall += std::to_string(year.m_Year);
        for (const TrophySeasonData& quarter : year.m_SeasonDataLists) {
            wall += " |";
            for (const auto& month : quarter.m_MonthDataLists)
                wall += ' ' + std::to_string(month->m_Month);
        }
        wall += '\n';
    }
    EXPECT_EQ(wall, "2025 | 5 4 | 3 2 1\n2024 | 12 11 10 | 9 8 7 | 6 5 4 | 3 2 1\n");
}

} // namespace
} // namespace mahjong
