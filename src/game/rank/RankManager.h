/// The one-day contest against fifty generated opponents: won main levels add their goal tiles to the player's score,
/// and at UTC midnight the first five places win props and the next contest opens.
#pragma once

#include "core/Callback.h"
#include "foundation/util/Singleton.h"
#include "game/rank/RankData.h"

#include <array>
#include <string>
#include <vector>

namespace mahjong {

class RankManager : public Singleton<RankManager> {
public:
    bool CheckIsShow() const;   ///< The home screen shows the leaderboard's button.
    bool CheckIsUnlock() const; ///< Contests run, and new main boards carry goal tiles.

    /// Opens the first contest, or notices that the running one has ended.
    void CheckRankActive();

    /// Adds a won main level's goal tiles. They count until the contest is settled, even after its end.
    void CompleteLevel(int score);

    RankStataType GetRankStata() const { return m_RankData.m_StateType; }
    DateTime GetRankEndTime() const { return m_RankData.m_EndTime; }
    int GetRankCardIconId() const { return m_RankData.m_CardID; }

    /// Ends the contest if its time is up.
    bool IsEnd();
    bool IsSettlementRank() const;

    /// Pays for the player's place in an ended contest, opens the next one and shows its start dialog. That dialog's
    /// play button runs `action`; with `isGame` its close button does too.
    void SettlementRank(Action action, bool isGame);

    /// A settlement has opened the running contest, and its start dialog has not shown yet: the game ended between.
    /// Asked by the first home screen of a run; in the run of the settlement, the dialog is on its way.
    bool IsStartDialogOwed() const;

    /// The start dialog calls it as it shows: the contest's start has been seen.
    void StartDialogShown();

    std::string GetTimeLeftString();
    std::string GetGoalLanguageStr() const;
    std::string GetRankName() const;

    /// Sorts the rows, best first.
    const std::vector<RankBotData>& GetBotDataLists();

    /// The player's row as of the last sort.
    int GetSelfBotDataIndex() const;

    /// The opponents score for the whole hours that have passed.
    void RefreshBotData();

    /// The opponents answer a level in which the player collected `score` goal tiles.
    void BotRunRoundScore(int score);

    void OpenRankRefreshData() { RefreshBotData(); }
    void OpenResultRefreshData(int score);

    void SaveData() const;

    /// For testers.
    void GmSetScore(int score);

    RankData m_RankData;

protected:
    void OnInit() override;

private:
    static constexpr std::array<const char*, RankConst::RankIconNum> m_GoalLanguage{
        "k_rank_goal_1", "k_rank_goal_2", "k_rank_goal_3", "k_rank_goal_4", "k_rank_goal_5"};

    void UnlockRank();
    void OpenNewRank();
    void OpenContest(int cardId);
    void InitBotData();
    void SetScore(int score);
    void SortRows();
    void OpenStartDialog();

    // What a settlement hands on to the start dialog.
    Action m_SettlementRankActionEnd;
    bool m_IsGame = false;
};

} // namespace mahjong
