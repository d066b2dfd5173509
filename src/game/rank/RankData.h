/// The stored state of the one-day leaderboard.
#pragma once

#include "core/DateTime.h"
#include "core/JsonFwd.h"

#include <vector>

namespace mahjong {

namespace RankConst {

inline constexpr int ShowRankCompleteLevel = 10;   ///< Main levels to win before the leaderboard's button shows.
inline constexpr int UnlockRankCompleteLevel = 25; ///< Main levels to win before the first contest.
inline constexpr int RankBotNum = 50;
inline constexpr int ActDurationTime = 1; ///< Days.
inline constexpr int RankIconNum = 5;
inline constexpr const char* RankDataKey = "RankDataKey";
/// 1 from the settlement that opens a contest until its start dialog shows, which may be in a later run.
inline constexpr const char* StartDialogOwedKey = "RankStartDialogOwed";

inline constexpr int RowCount = RankBotNum + 1; ///< The opponents and the player.
inline constexpr int BotHeadCount = 8;
inline constexpr int MedalPlaces = 3;
inline constexpr int RewardedPlaces = 5;

} // namespace RankConst

enum class RankStataType {
    Lock = 0, ///< No contest has ever opened.
    Ing = 1,  ///< A contest is running.
    End = 2,  ///< Its time is up, and it waits to be settled.
};

/// One row of the board.
struct RankBotData {
    static constexpr int SelfNameId = -1;

    int m_HeadId = 0;
    int m_NameId = 0; ///< An index into the opponents' names, or `SelfNameId`.
    int m_Score = 0;

    bool IsSelf() const { return m_NameId == SelfNameId; }
};

struct RankData {
    std::vector<RankBotData> m_BotDataLists; ///< In the order of the last sort; empty before the first contest.
    int m_Score = 0;                         ///< The player's.
    DateTime m_EndTime;                      ///< A UTC midnight.
    DateTime m_BotScoreRefreshTime;          ///< The opponents' hourly growth has been applied up to here.
    int m_CardID = 0;                        ///< The goal picture.
    RankStataType m_StateType = RankStataType::Lock;
    int m_RandomBotDif = 0; ///< The contest's handicap, taken off every opponent's cap.
};

MAHJONG_DECLARE_JSON(RankBotData);
MAHJONG_DECLARE_JSON(RankData);

} // namespace mahjong
