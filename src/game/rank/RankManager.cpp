#include "game/rank/RankManager.h"

#include "core/Format.h"
#include "engine/text/Localization.h"
#include "foundation/panels/UIManager.h"
#include "foundation/storage/PlayerPrefsUtil.h"
#include "foundation/timing/TimeCenter.h"
#include "game/data/DataManager.h"
#include "game/data/PlayerDataModule.h"
#include "game/rank/RankItem.h"
#include "game/rank/RankOpponents.h"
#include "game/reporting/AnalyticsManager.h"
#include "game/screens/RewardCollectDialog.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace mahjong {

namespace {

constexpr int Most = std::numeric_limits<int>::max();

} // namespace

constexpr auto RankBotDataRanges = std::to_array<JsonRange>({
    // Heads and names index tables that a later release, or a player's own copy, may lengthen: one that today's table
    // lacks is kept, and drawn as its first.
    {"m_HeadId", 0, Most},
    {"m_NameId", RankBotData::SelfNameId, Most},
    {"m_Score", 0, Most},
});
MAHJONG_JSON_RECORD_RANGED(RankBotData, RankBotDataRanges, m_HeadId, m_NameId, m_Score)
constexpr auto RankDataRanges = std::to_array<JsonRange>({
    {"m_Score", 0, Most},
    {"m_CardID", 0, RankConst::RankIconNum - 1},
    {"m_StateType", int(RankStataType::Lock), int(RankStataType::End)},
    {.member = "m_RandomBotDif", .min = 0, .max = RankOpponents::MaxHandicap, .step = RankOpponents::HandicapStep},
});
MAHJONG_JSON_RECORD_RANGED(RankData, RankDataRanges, m_BotDataLists, m_Score, m_EndTime, m_BotScoreRefreshTime,
                           m_CardID, m_StateType, m_RandomBotDif)

namespace {

DateTime Now()
{
    return TimeCenter::Instance().UTCNow();
}

/// What the members' ranges can't say: a contest that has opened holds the player and every opponent, once each.
bool IsValid(const RankData& data)
{
    const auto& rows = data.m_BotDataLists;
    return data.m_StateType == RankStataType::Lock ||
           (std::ssize(rows) == RankConst::RowCount && std::ranges::count_if(rows, &RankBotData::IsSelf) == 1);
}

/// The rows of the stored contest, mended where a row's part follows from its place. What it can't know never raises
/// the player's place: prizes go by place.
/// - The rows are places on the board: a row that doesn't read keeps its place as a new opponent, with the score of
///   the row before it (of the row after it, for the first), and so does a row's score that doesn't read. The player
///   climbs past such a row no sooner than past the sound one.
/// - The player's row is known by its name, and of several rows that bear it, by the contest's score. Should no row
///   bear the player's name and just one row's name not read, that row is the player's, since a contest holds the
///   player once; its other members say nothing that the contest doesn't hold elsewhere. A row whose name today's
///   table lacks is as much the player's as one that doesn't read; where it isn't, it keeps its name. Any other row
///   whose name doesn't read is a new opponent's. A row that bears a name borne above it, a whole copy of it too, keeps
///   its place as an opponent whose name doesn't read: leaving it out would move every row below it up. Only on a board
///   longer than a contest holds is a whole copy left out, as the row put in twice.
/// - The player's score is held twice, by the contest and by the player's row: one that doesn't read is the other,
///   and where both read and disagree, the lower counts.
/// - When the rows don't read at all, the player meets new opponents who are all ahead of the player.
void MendRows(RankData& contest, const UnreadPartsOf<RankData>& unread)
{
    if (unread.Holds(&RankData::m_BotDataLists))
        return; // A contest that has opened is given new opponents.

    struct Row {
        RankBotData data;
        bool isNameRead = false;
        bool isScoreRead = false;
        bool isCopy = false; ///< Of a row above it, whole.
    };
    // The rows left out back in their places.
    std::vector<Row> board;
    const auto leftOut = unread.LeftOutOf(&RankData::m_BotDataLists);
    std::size_t next = 0, left = 0;
    for (std::size_t place = 0; next < contest.m_BotDataLists.size() || left < leftOut.size(); ++place) {
        if (left < leftOut.size() && leftOut[left].first == place) {
            board.push_back({});
            ++left;
        } else if (next < contest.m_BotDataLists.size()) {
            constexpr auto Rows = &RankData::m_BotDataLists;
            board.push_back({contest.m_BotDataLists[next++], !unread.Holds<Rows>(place, &RankBotData::m_NameId),
                             !unread.Holds<Rows>(place, &RankBotData::m_Score)});
        }
    }

    // Whose each row is. A row that copies a row above it whole repeats it: it is an opponent's whose name doesn't
    // read. Of the other rows that bear the player's name, the player's is the lowest of those whose score is the
    // contest's: an opponent's row whose name reads as the player's is told apart by its score, and where the score
    // can't tell them apart, the lowest never raises the player. The others are opponents whose names don't read.
    const auto isCopy = [&](auto row) {
        return row->isNameRead && row->isScoreRead && std::any_of(board.begin(), row, [&](const Row& above) {
                   return above.isNameRead && above.isScoreRead && above.data.m_HeadId == row->data.m_HeadId &&
                          above.data.m_NameId == row->data.m_NameId && above.data.m_Score == row->data.m_Score;
               });
    };
    for (auto row = board.begin(); row != board.end(); ++row) {
        if (isCopy(row)) {
            Log::Warning("A row of the contest copies one above it; it is an opponent's whose name doesn't read");
            row->isNameRead = false;
            row->isCopy = true;
        }
    }
    const auto isSelf = [](const Row& row) { return row.isNameRead && row.data.IsSelf(); };
    const bool isContestScoreRead = !unread.Holds(&RankData::m_Score);
    const auto isSelfScore = [&](const Row& row) {
        return isSelf(row) && (!row.isScoreRead || !isContestScoreRead || row.data.m_Score == contest.m_Score);
    };
    auto player = std::ranges::find_if(board.rbegin(), board.rend(), isSelfScore);
    if (player == board.rend())
        player = std::ranges::find_if(board.rbegin(), board.rend(), isSelf);
    for (auto row = board.rbegin(); row != board.rend(); ++row) {
        if (row != player && isSelf(*row)) {
            Log::Warning("A row of the contest bears the player's name and isn't the player's; it is an opponent's");
            row->isNameRead = false;
        }
    }
    std::vector<Row> rows;
    const auto isBorne = [&](int name) {
        return std::ranges::any_of(rows, [&](const Row& row) { return row.isNameRead && row.data.m_NameId == name; });
    };
    for (Row row : board) {
        if (row.isNameRead && isBorne(row.data.m_NameId)) {
            Log::Warning("A row of the contest bears the name of one above it; it is an opponent's whose name doesn't "
                         "read");
            row.isNameRead = false;
        }
        rows.push_back(row);
    }
    // A name that today's table lacks may be a later table's, or the player's own damaged: where no row is the
    // player's, it tells as little as one that doesn't read.
    const int names = DataManager::Instance()->GetBotNameListsCount();
    const auto mayBeSelf = [&](const Row& row) { return !row.isNameRead || row.data.m_NameId >= names; };
    if (!isBorne(RankBotData::SelfNameId) && std::ranges::count_if(rows, mayBeSelf) == 1) {
        Row& self = *std::ranges::find_if(rows, mayBeSelf);
        Log::Warning(self.isNameRead ? Format("No row of the contest is the player's but the one whose name, {0}, the "
                                              "table of names lacks; it is the player's",
                                              self.data.m_NameId)
                                     : std::string("The contest's row that doesn't read is the player's, since no "
                                                   "other row is"));
        self.data.m_NameId = RankBotData::SelfNameId;
        self.isNameRead = true;
    }
    for (Row& row : rows) {
        if (row.isNameRead)
            continue;
        int name = 0;
        while (isBorne(name))
            ++name;
        row.data.m_NameId = name;
        row.isNameRead = true;
    }

    // The scores.
    const auto self = std::ranges::find_if(rows, [](const Row& row) { return row.data.IsSelf(); });
    const bool isScoreRead = !unread.Holds(&RankData::m_Score);
    if (self != rows.end() && self->isScoreRead && !isScoreRead) {
        Log::Warning("The contest's score is taken from the player's row");
        contest.m_Score = self->data.m_Score;
    } else if (self != rows.end() && !self->isScoreRead && isScoreRead) {
        Log::Warning("The player's row in the contest takes the contest's score");
        self->data.m_Score = contest.m_Score;
        self->isScoreRead = true;
    } else if (self != rows.end() && self->isScoreRead && isScoreRead && self->data.m_Score != contest.m_Score) {
        Log::Warning(
            Format("The player's score in the contest reads {0}, and in the player's row {1}; the lower counts",
                   contest.m_Score, self->data.m_Score));
        contest.m_Score = self->data.m_Score = std::min(contest.m_Score, self->data.m_Score);
    }
    const bool isSelfScoreMissing = self != rows.end() && !self->isScoreRead;
    for (std::size_t place = 0; place < rows.size(); ++place) {
        if (rows[place].isScoreRead)
            continue;
        std::optional<int> neighbour;
        for (std::size_t other = place; !neighbour && other-- > 0;)
            neighbour = rows[other].isScoreRead ? std::optional(rows[other].data.m_Score) : std::nullopt;
        for (std::size_t other = place + 1; !neighbour && other < rows.size(); ++other)
            neighbour = rows[other].isScoreRead ? std::optional(rows[other].data.m_Score) : std::nullopt;
        Log::Warning(Format("The score of the contest's row {0} is taken from its neighbour's, so it keeps its place",
                            place + 1));
        rows[place].data.m_Score = neighbour.value_or(contest.m_Score);
        rows[place].isScoreRead = true;
    }
    if (isSelfScoreMissing)
        contest.m_Score = self->data.m_Score;

    // A board of more rows than a contest holds loses the lowest opponents', and one of fewer can't tell where the rows
    // it lost stood: each is a new opponent just above the player. Neither raises the player's place.
    // A board longer than a contest holds by a whole copy of a row holds that row twice: the copies go first.
    while (std::ssize(rows) > RankConst::RowCount) {
        const auto copy = std::ranges::find(rows, true, &Row::isCopy);
        if (copy == rows.end())
            break;
        Log::Warning("The contest holds more rows than it can; a copy of a row above it is left out");
        rows.erase(copy);
    }
    contest.m_BotDataLists.clear();
    for (const Row& row : rows)
        contest.m_BotDataLists.push_back(row.data);
    std::vector<RankBotData>& kept = contest.m_BotDataLists;
    while (std::ssize(kept) > RankConst::RowCount) {
        const auto lowest =
            std::find_if(kept.rbegin(), kept.rend(), [](const RankBotData& row) { return !row.IsSelf(); });
        kept.erase(std::next(lowest).base());
    }
    if (std::ranges::none_of(kept, &RankBotData::IsSelf) && !kept.empty()) {
        Log::Warning("The contest has no row of the player's, who takes the last place");
        kept.back() = {.m_HeadId = PlayerDataModule::Instance().PlayerHeadID(),
                       .m_NameId = RankBotData::SelfNameId,
                       .m_Score = contest.m_Score};
    }
    while (!kept.empty() && std::ssize(kept) < RankConst::RowCount) {
        int name = 0;
        while (std::ranges::count(kept, name, &RankBotData::m_NameId) > 0)
            ++name;
        // With the player's score, which the stable sort keeps ahead of the player's.
        const auto self = std::ranges::find_if(kept, &RankBotData::IsSelf);
        kept.insert(self, {.m_NameId = name, .m_Score = self->m_Score});
    }
}

/// A contest runs for a day from the midnight that opened it, and its opponents grow from then on: an end that
/// doesn't read is a day after the midnight before their last growth, and a last growth that doesn't read is now,
/// which makes them grow no more than they did. Where neither reads, nothing tells when the contest opened: it is taken
/// as over at today's midnight, so it is settled once, by the place it holds, rather than revived or run a day longer.
/// A contest with rows has opened, so a state that doesn't read is the end's: running until then, and over after it.
/// The game marks a contest over only once its end has passed, so an end that reads and is still to come rules that
/// state out, and the state is taken from the end; where the end doesn't read, the state tells it has passed. A contest
/// marked not yet open keeps that state.
void MendTimesAndState(RankData& contest, const UnreadPartsOf<RankData>& unread)
{
    const bool isEndRead = !unread.Holds(&RankData::m_EndTime),
               isGrowthRead = !unread.Holds(&RankData::m_BotScoreRefreshTime);
    if (!isEndRead && !isGrowthRead) {
        Log::Warning("Neither the contest's end nor its opponents' last growth reads; it is taken as over at today's "
                     "midnight");
        contest.m_EndTime = Now().Date();
    } else if (!isEndRead) {
        contest.m_EndTime = contest.m_BotScoreRefreshTime.Date().AddDays(RankConst::ActDurationTime);
        // Opponents also grow after the end, while the contest waits for its settlement: one stored as over ended by
        // today's midnight.
        if (!unread.Holds(&RankData::m_StateType) && contest.m_StateType == RankStataType::End)
            contest.m_EndTime = std::min(contest.m_EndTime, Now().Date());
    }
    if (!isGrowthRead)
        contest.m_BotScoreRefreshTime = std::min(Now(), contest.m_EndTime);
    bool isStateRead = !unread.Holds(&RankData::m_StateType);
    if (isStateRead && isEndRead && contest.m_StateType == RankStataType::End && contest.m_EndTime > Now()) {
        Log::Warning(Format("The contest is stored as over, yet its end, {0}, is still to come; it runs until then",
                            contest.m_EndTime.ToString("yyyy-MM-dd HH:mm")));
        isStateRead = false;
    }
    if (!isStateRead) {
        contest.m_StateType = contest.m_BotDataLists.empty() && !unread.Holds(&RankData::m_BotDataLists)
                                  ? RankStataType::Lock
                              : contest.m_EndTime > Now() ? RankStataType::Ing
                                                          : RankStataType::End;
    }
    if (!isEndRead || !isGrowthRead || !isStateRead)
        Log::Warning("The contest's times or state are taken from its other members");
}

} // namespace

void RankManager::OnInit()
{
    // What the mends change is written back by the read.
    const auto mend = [&](RankData& contest, const UnreadPartsOf<RankData>& unread) {
        MendRows(contest, unread);
        MendTimesAndState(contest, unread);
        if (contest.m_StateType != RankStataType::Lock && contest.m_BotDataLists.empty()) {
            // The contest keeps its score against new opponents, none of them behind the player, and each as strong
            // as an opponent of the contest could have grown, under its handicap (none where that didn't read either):
            // the player passes them no sooner than the sound ones.
            Log::Warning("The contest's rows don't read; the player meets new opponents, all ahead and at their best");
            m_RankData = contest;
            InitBotData();
            const int best = std::max(m_RankData.m_Score, RankOpponents::MostScore(m_RankData.m_RandomBotDif));
            for (RankBotData& row : m_RankData.m_BotDataLists)
                row.m_Score = row.IsSelf() ? m_RankData.m_Score : best;
            contest = m_RankData;
        }
        // A stored time with an offset reads as local time, and the game clock is UTC.
        for (DateTime* time : {&contest.m_EndTime, &contest.m_BotScoreRefreshTime}) {
            if (time->Kind() == DateTimeKind::Local)
                *time = time->ToUniversalTime();
        }
        return IsValid(contest);
    };
    m_RankData = PlayerPrefsUtil::GetValid<RankData>(RankConst::RankDataKey, mend).value_or(RankData());
}

void RankManager::SaveData() const
{
    PlayerPrefsUtil::Set(RankConst::RankDataKey, m_RankData);
}

// ---- The contest's course

bool RankManager::CheckIsShow() const
{
    return PlayerDataModule::Instance().CurrentLevel() > RankConst::ShowRankCompleteLevel;
}

bool RankManager::CheckIsUnlock() const
{
    return PlayerDataModule::Instance().CurrentLevel() > RankConst::UnlockRankCompleteLevel;
}

void RankManager::CheckRankActive()
{
    if (!CheckIsUnlock())
        return;
    if (GetRankStata() == RankStataType::Lock)
        UnlockRank();
    else
        IsEnd();
}

bool RankManager::IsEnd()
{
    if (GetRankStata() == RankStataType::Ing && m_RankData.m_EndTime < Now()) {
        m_RankData.m_StateType = RankStataType::End;
        SaveData();
    }
    return GetRankStata() == RankStataType::End;
}

bool RankManager::IsSettlementRank() const
{
    return CheckIsUnlock() && GetRankStata() == RankStataType::End;
}

void RankManager::UnlockRank()
{
    AnalyticsManager::Instance().OpenRank();
    OpenContest(0);
}

void RankManager::OpenNewRank()
{
    OpenContest((m_RankData.m_CardID + 1) % RankConst::RankIconNum);
}

void RankManager::OpenContest(int cardId)
{
    const DateTime today = Now().Date();
    m_RankData.m_Score = 0;
    InitBotData();
    m_RankData.m_EndTime = today.AddDays(RankConst::ActDurationTime);
    m_RankData.m_BotScoreRefreshTime = today;
    m_RankData.m_CardID = cardId;
    m_RankData.m_StateType = RankStataType::Ing;
    m_RankData.m_RandomBotDif = RankOpponents::DrawHandicap(Rng());
    SaveData();
}

void RankManager::InitBotData()
{
    m_RankData.m_BotDataLists = RankOpponents::Draw(DataManager::Instance()->GetBotNameListsCount(), Rng());
    m_RankData.m_BotDataLists.push_back({.m_HeadId = PlayerDataModule::Instance().PlayerHeadID(),
                                         .m_NameId = RankBotData::SelfNameId,
                                         .m_Score = m_RankData.m_Score});
}

void RankManager::SettlementRank(Action action, bool isGame)
{
    m_SettlementRankActionEnd = std::move(action);
    m_IsGame = isGame;
    if (!IsSettlementRank())
        return;
    // Stored with the next contest: the game may end before its start dialog, behind the chest, has shown.
    PlayerPrefsUtil::SetInt(RankConst::StartDialogOwedKey, 1);

    SortRows();
    const int place = GetSelfBotDataIndex() + 1;
    if (place > RankConst::RewardedPlaces) {
        OpenNewRank();
        OpenStartDialog();
        return;
    }

    // The chest opens first, so that it names the contest that has ended.
    RewardCollectDialog::Award(RewardInfo::GetCompleteReward(place, GameMode::Rank), GameMode::Rank,
                               Bind(this, &RankManager::OpenStartDialog), RankChestColorOf(place));
    OpenNewRank();
}

void RankManager::OpenStartDialog()
{
    UIManager::Instance()->ShowUI(UIPath::RankStartDialog, m_SettlementRankActionEnd, m_IsGame);
}

bool RankManager::IsStartDialogOwed() const
{
    return PlayerPrefsUtil::GetInt(RankConst::StartDialogOwedKey) != 0 && GetRankStata() == RankStataType::Ing;
}

void RankManager::StartDialogShown()
{
    PlayerPrefsUtil::DeleteKey(RankConst::StartDialogOwedKey);
}

// ---- Scores

void RankManager::CompleteLevel(int score)
{
    if (!CheckIsUnlock())
        return;
    if (GetRankStata() == RankStataType::Lock)
        return UnlockRank();
    SetScore(m_RankData.m_Score + std::min(score, std::numeric_limits<int>::max() - m_RankData.m_Score));
    CheckRankActive();
    SaveData();
}

void RankManager::GmSetScore(int score)
{
    SetScore(std::max(score, 0));
    SaveData();
}

void RankManager::SetScore(int score)
{
    m_RankData.m_Score = score;
    for (RankBotData& row : m_RankData.m_BotDataLists) {
        if (row.IsSelf())
            row.m_Score = score;
    }
}

void RankManager::SortRows()
{
    // Stable, so that equal rows don't trade places each time the board is drawn.
    std::ranges::stable_sort(m_RankData.m_BotDataLists, std::greater(), &RankBotData::m_Score);
}

const std::vector<RankBotData>& RankManager::GetBotDataLists()
{
    SortRows();
    return m_RankData.m_BotDataLists;
}

int RankManager::GetSelfBotDataIndex() const
{
    const auto& rows = m_RankData.m_BotDataLists;
    const auto self = std::ranges::find_if(rows, &RankBotData::IsSelf);
    return self == rows.end() ? 0 : int(self - rows.begin());
}

void RankManager::RefreshBotData()
{
    const DateTime now = Now();
    const std::int64_t hours = (now - m_RankData.m_BotScoreRefreshTime) / std::chrono::hours(1);
    if (hours <= 0)
        return;
    m_RankData.m_BotScoreRefreshTime = now;
    SortRows();
    RankOpponents::GrowForHours(m_RankData.m_BotDataLists, hours, m_RankData.m_RandomBotDif, Rng());
    SaveData();
}

void RankManager::BotRunRoundScore(int score)
{
    SortRows();
    RankOpponents::GrowForLevel(m_RankData.m_BotDataLists, score, m_RankData.m_RandomBotDif, Rng());
    SaveData();
}

void RankManager::OpenResultRefreshData(int score)
{
    RefreshBotData();
    BotRunRoundScore(score);
}

// ---- Texts

std::string RankManager::GetTimeLeftString()
{
    if (IsEnd() || GetRankStata() == RankStataType::Lock)
        return Localize("k_finish");
    return (DateTime::Min() + (m_RankData.m_EndTime - Now())).ToString("HH:mm:ss");
}

std::string RankManager::GetGoalLanguageStr() const
{
    return Localize(m_GoalLanguage.at(m_RankData.m_CardID));
}

std::string RankManager::GetRankName() const
{
    return Localize("k_rank_collect", GetGoalLanguageStr());
}

} // namespace mahjong
