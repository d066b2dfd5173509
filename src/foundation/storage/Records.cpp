/*
 * Lists the members that JSON reads and writes for each of three records.
 */
#include "foundation/storage/Records.h"

#include "core/Json.h"

namespace mahjong {

MAHJONG_JSON_RECORD(OnLineWordTable, Key, Value)
MAHJONG_JSON_RECORD(DateScore, Key, Socre, State)
MAHJONG_JSON_RECORD(DailyData, Key, Star, Rewarded, Over, State, IsFree)

} // namespace mahjong
