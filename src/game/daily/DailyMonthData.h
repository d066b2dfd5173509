/// What is stored of one month of daily puzzles.
#pragma once

#include "core/JsonFwd.h"

#include <vector>

namespace mahjong {

struct DailyMonthData {
    bool IsRewarded = false;             ///< The month's reward has been taken.
    std::vector<int> m_CompleteDayLists; ///< Day numbers in the order they were won, each once.
    bool IsAllComplete = false;          ///< Set once, never cleared.
};

MAHJONG_DECLARE_JSON(DailyMonthData);

} // namespace mahjong
