/// Converts between the daily puzzle's days, levels and trophies.
#pragma once

#include "core/DateTime.h"
#include "game/level/LevelHistoryData.h"

#include <cstdint>
#include <optional>

namespace mahjong {

class DailyPuzzleDayData;
class DailyPuzzleMonthData;
struct DailyMonthSprite;

namespace DailyConst {

/// Midnight UTC on 1 January 2024, the day of the first puzzle.
inline constexpr std::int64_t FirstDailyTimestamp = 1704067200;

} // namespace DailyConst

namespace DailyPuzzleUtility {

/// The daily board in progress, if there is a readable one.
std::optional<LevelHistoryData> GetDailyPuzzleHistoryData();

/// The first day is level 1, and so is any day before it.
int GetDailyPuzzleLevelIdByDate(DateTime date);
int GetDailyPuzzleLevelIdByDay(const DailyPuzzleDayData& day);
DateTime GetDailyPuzzleDayByLevel(int level);

/// Counts months from 0 for the first; negative before it.
int GetMonthIndex(int year, int month);
int GetTrophyIndexByPuzzleMonthData(const DailyPuzzleMonthData& month);

/// The art table starts over when it runs out, so every year has all its trophies.
const DailyMonthSprite& GetTrophyArt(const DailyPuzzleMonthData& month);

} // namespace DailyPuzzleUtility

} // namespace mahjong
