/*
 * Converts between `DateTime` and Unix seconds and keeps no state. Both ways of asking for the
 * present end in `TimeCenter`, so they read the same clock.
 */
#include "foundation/timing/TimestampUtility.h"

#include "foundation/timing/TimeCenter.h"

namespace mahjong::TimestampUtility {

std::int64_t GetCurrentUTCTimestamp()
{
    return GetUniversalDataTime().UnixSeconds();
}

DateTime GetUniversalDataTime()
{
    return TimeCenter::Instance().UTCNow();
}

DateTime TimeStampConvertToUTCDateTime(std::int64_t timestamp)
{
    return DateTime::FromUnixSeconds(timestamp);
}

DateTime TimeStampConvertToLocalDateTime(std::int64_t timestamp)
{
    return DateTime::FromUnixSeconds(timestamp).ToLocalTime();
}

std::int64_t TimeConvertToTUCStamp(int year, int month, int day, int hour, int minute, int second)
{
    // No time zone is applied here: the fields are passed on as they stand.
    return DateTime(year, month, day, hour, minute, second).UnixSeconds();
}

} // namespace mahjong::TimestampUtility
