/// The game clock as Unix seconds, and back.
#pragma once

#include "core/DateTime.h"

#include <cstdint>

namespace mahjong::TimestampUtility {

std::int64_t GetCurrentUTCTimestamp();
DateTime GetUniversalDataTime();
DateTime TimeStampConvertToUTCDateTime(std::int64_t timestamp);
DateTime TimeStampConvertToLocalDateTime(std::int64_t timestamp);

/// Throws `std::out_of_range` when there is no such date or time.
std::int64_t TimeConvertToTUCStamp(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

} // namespace mahjong::TimestampUtility
