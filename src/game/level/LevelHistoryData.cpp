#include "game/level/LevelHistoryData.h"

#include "core/Json.h"
#include "core/Log.h"
#include "rules/Score.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace mahjong {

// The layout with its goal, the faces and the counts of goal tiles taken must agree with each other: should one of them
// not read, the board is unreadable. The score, the clock and the use counts stand alone.
MAHJONG_JSON_RECORD_WHOLE(LevelHistoryData, "gameLevel valueList FindTargetCount RankCardID RankCardCount",
                          MAHJONG_JSON_NO_RANGES, gameLevel, Score, GameTime, valueList, PlayCount, useShuffleCount,
                          useHintCount, useUndoCount, DragMatchCount, FindTargetCount, RankCardID, RankCardCount)

namespace {

/// No play reaches it, and counting on from it can't overflow.
constexpr int MaxCounter = 1'000'000'000;

/// Tiles leave the board in pairs of one face, so every face that is left stands an even number of times. A flower
/// is stored as the flowers' face whichever picture it shows, and a season as the seasons'.
bool HasFacesInPairs(const std::vector<int>& faces)
{
    std::array<int, CardConstant::CardTypeSize + 1> counts{};
    for (const int face : faces)
        ++counts[static_cast<std::size_t>(face)];
    return std::ranges::all_of(counts, [](int count) { return count % 2 == 0; });
}

bool IsPossible(const LevelHistoryData& board)
{
    const auto isFace = [](int face) { return face >= 1 && face <= CardConstant::CardTypeSize; };
    const auto isCounter = [](auto count) { return count >= 0 && count <= MaxCounter; };
    const auto counters = {board.Score,        board.PlayCount,      board.useShuffleCount, board.useHintCount,
                           board.useUndoCount, board.DragMatchCount, board.FindTargetCount, board.RankCardCount};
    return std::ranges::all_of(board.valueList, isFace) && HasFacesInPairs(board.valueList) &&
           board.gameLevel.IsPlayableBoard(board.valueList, board.FindTargetCount) &&
           std::ranges::all_of(counters, isCounter) && isCounter(board.GameTime);
}

} // namespace

bool LevelHistoryData::IsDealtFrom(const GameLevel& level) const
{
    const int taken = std::max(int(level.cardList.size()) - int(gameLevel.cardList.size()), 0);
    if (IsPossibleContestCount(RankCardID, RankCardCount, valueList, taken))
        return true;
    Log::Warning(fmt::format("A saved board is ignored: it counts {} tiles of the contest's face {}, which no deal of "
                             "its level {} holds with {} of them left and {} of the level's {} tiles taken",
                             RankCardCount, RankCardID, gameLevel.id, std::ranges::count(valueList, RankCardID), taken,
                             level.cardList.size()));
    return false;
}

const char* LevelHistoryData::KeyOf(GameMode mode)
{
    if (mode == GameMode::Main)
        return "LevelHistoryStr";
    return mode == GameMode::Act ? "ActHistoryData" : "DailyPuzzleHistoryData";
}

std::string LevelHistoryData::ToJson() const
{
    return valueList.empty() ? std::string() : ToJsonText(*this);
}

std::optional<LevelHistoryData> LevelHistoryData::Parse(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    try {
        LevelHistoryData board;
        UnreadPartsOf<LevelHistoryData> unread;
        JsonReading reading = JsonReading::Logged("A saved board");
        ReadJson(ParseJson(text), board, reading.Collect(unread));
        // The contest's goal and the count of its tiles on the board are saved together, so a board that has one
        // without the other has lost a part, and a count that is missing would pay the contest nothing for its win.
        if (unread.Holds(&LevelHistoryData::RankCardID) != unread.Holds(&LevelHistoryData::RankCardCount))
            throw JsonError("the goal of the contest and the count of its tiles come together");
        if (IsPossible(board))
            return board;
        Log::Warning("A saved board is ignored: it describes no possible board");
    } catch (const std::exception& error) {
        Log::Warning(fmt::format("A saved board is ignored: {}", error.what()));
    }
    return std::nullopt;
}

} // namespace mahjong
