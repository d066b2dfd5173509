/// Small general-purpose records, keyed by a text such as a date.
#pragma once

#include "core/JsonFwd.h"

#include <string>

namespace mahjong {

struct OnLineWordTable {
    std::string Key;
    std::string Value;
};

struct DateScore {
    std::string Key;
    int Socre = 0;
    int State = 0;
};

struct DailyData {
    std::string Key;
    int Star = 0;
    int Rewarded = 0;
    int Over = 0;
    int State = 0;
    int IsFree = 0;
};

MAHJONG_DECLARE_JSON(OnLineWordTable);
MAHJONG_DECLARE_JSON(DateScore);
MAHJONG_DECLARE_JSON(DailyData);

} // namespace mahjong
