/// A board in progress as it is stored, so that the next visit can rebuild it without dealing.
#pragma once

#include "rules/GameLevel.h"
#include "rules/GameMode.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mahjong {

/// Not kept: which picture a flower or season shows, turned flip tiles, selection, hint, combo and what undo needs.
struct LevelHistoryData {
    /// The key of the first board that was dealt for the current main level.
    static constexpr const char* FirstBoardKey = "FirstLevelSaveData";

    GameLevel gameLevel; ///< Its cardList holds the tiles that are left.
    int Score = 0;
    float GameTime = 0;         ///< The level clock, in seconds.
    std::vector<int> valueList; ///< The face of each entry of the cardList.
    int PlayCount = 0;          ///< How often the level was started; kept with the first board only.
    int useShuffleCount = 0;
    int useHintCount = 0;
    int useUndoCount = 0;
    int DragMatchCount = 0;
    int FindTargetCount = 0;
    int RankCardID = 0; ///< The face that scores for the leaderboard; 0 for none.
    int RankCardCount = 0;

    /// The key of the mode's board in progress.
    static const char* KeyOf(GameMode mode);

    /// The empty text for a board without tiles.
    std::string ToJson() const;

    /// Nothing for the empty text, for one that is unreadable and for a board that can't exist.
    static std::optional<LevelHistoryData> Parse(std::string_view text);

    /// Whether it can be a board that was dealt from `level`, the whole layout as the loader gives it: the contest
    /// counts the tiles of its face that the deal held, those left and those taken. Says in the log why not.
    bool IsDealtFrom(const GameLevel& level) const;

    bool operator==(const LevelHistoryData&) const = default;
};

} // namespace mahjong
