/*
 * Keeps two kinds of saved board in the player preferences: the unfinished board, under a key for
 * each mode, and the first board of a main level, which also carries its play count. Both are
 * stored as JSON and parsed anew at each read, so a change counts only once it is written back.
 */
#include "game/level/GameController.h"

#include "core/Log.h"
#include "foundation/storage/PlayerPrefsUtil.h"
#include "game/board/CardController.h"
#include "game/board/GuideController.h"

namespace mahjong {

std::optional<LevelHistoryData> GameController::GetLevelHistory(GameMode gameMode)
{
    return LevelHistoryData::Parse(PlayerPrefsUtil::GetString(LevelHistoryData::KeyOf(gameMode)));
}

void GameController::SaveLevelHistory()
{
    // After a win the level number has moved on, and tiles that are left would pass for the next level's board.
    if (m_Outcome == Outcome::Won || IsOfPastSeason())
        return;
    // Without a board nothing is written, and the earlier save stays.
    if (const auto board = m_Board->OnSaveLevelHistory()) {
        PlayerPrefsUtil::SetString(GetHistoryPrefs(), board->ToJson());
        Log::Info("Save History - Common");
    }
}

void GameController::ClearLevelHistory()
{
    PlayerPrefsUtil::SetString(GetHistoryPrefs(), "");
}

std::optional<LevelHistoryData> GameController::GetFirstSaveLevelData(GameMode gameMode)
{
    // Only main levels keep a first board; in other modes `PrepareStart` therefore never gets one.
    if (gameMode != GameMode::Main)
        return std::nullopt;
    return LevelHistoryData::Parse(PlayerPrefsUtil::GetString(LevelHistoryData::FirstBoardKey));
}

void GameController::SaveFirstOpenLevelData()
{
    if (m_GameMode != GameMode::Main || GuideController::Instance().IsGuide())
        return;
    if (auto board = m_Board->OnSaveLevelHistory()) {
        board->PlayCount = 1;
        PlayerPrefsUtil::SetString(LevelHistoryData::FirstBoardKey, board->ToJson());
        Log::Info("Save First Level Data - Common");
    }
}

void GameController::ChangeLevelPlayCount()
{
    if (m_GameMode != GameMode::Main)
        return;
    auto board = GetFirstSaveLevelData(m_GameMode);
    if (!board) {
        Log::Error("修改关卡玩次数失败,获取到的数据为空");
        return;
    }
    // Replaying a board with a count of 1 stores 2; the board itself is written back unchanged.
    ++board->PlayCount;
    PlayerPrefsUtil::SetString(LevelHistoryData::FirstBoardKey, board->ToJson());
}

int GameController::GetPlayerLevelCount() const
{
    if (const auto board = GetFirstSaveLevelData(m_GameMode))
        return board->PlayCount;
    // Other modes take the fallback silently.
    if (m_GameMode == GameMode::Main)
        Log::Error("获取关卡玩次数失败!");
    return 1;
}

} // namespace mahjong
