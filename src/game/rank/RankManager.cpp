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
#include <string>
#include <vector>

namespace mahjong {

MAHJONG_JSON_RECORD(RankBotData, m_HeadId, m_NameId, m_Score)
MAHJONG_JSON_RECORD(RankData, m_BotDataLists, m_Score, m_EndTime, m_BotScoreRefreshTime, m_CardID, m_StateType,
                    m_RandomBotDif)

namespace {

DateTime Now()
{
    return TimeCenter::Instance().UTCNow();
}

bool IsIndex(int index, int count)
{
    return index >= 0 && index < count;
}

bool IsValidRow(const RankBotData& row)
{
    return row.m_Score >= 0 &&
           (row.IsSelf() || (IsIndex(row.m_HeadId, RankConst::BotHeadCount) &&
                             IsIndex(row.m_NameId, DataManager::Instance()->GetBotNameListsCount())));
}

bool IsValid(const RankData& data)
{
    if (!IsIndex(data.m_CardID, RankConst::RankIconNum) ||
        !IsIndex(data.m_RandomBotDif, RankOpponents::MaxHandicap + 1))
        return false;
    if (data.m_StateType == RankStataType::Lock)
        return true;
    const auto& rows = data.m_BotDataLists;
    return (data.m_StateType == RankStataType::Ing || data.m_StateType == RankStataType::End) && data.m_Score >= 0 &&
           std::ssize(rows) == RankConst::RowCount && std::ranges::count_if(rows, &RankBotData::IsSelf) == 1 &&
           std::ranges::all_of(rows, IsValidRow);
}

/// The score of a stored row, when it reads.
std::optional<int> RowScore(const Json& row)
{
    const auto score = row.find("m_Score");
    return score == row.end() ? std::nullopt : JsonUtil::TryRead<int>(*score);
}

/// The stored contest, mended where one of its parts follows from the others.
/// - The rows are places on the board: a row that doesn't read keeps its place, as a new opponent. A row's score
///   that doesn't read, or is missing, is that of the row before it (of the row after it, for the first), which keeps
///   the row in its place: the player climbs past it no sooner than past the sound row.
/// - The player's row is known by its name alone. Should no row bear the player's name and just one row, or its
///   name, not read, that row is the player's, since a contest holds the player once; its other members say nothing
///   that the contest doesn't hold elsewhere. Any other row whose name doesn't read is an opponent's.
/// - The player's score is held twice, by the contest and by the player's row: one that doesn't read is the other.
std::string StoredContestText()
{
    std::string text = PlayerPrefsUtil::GetString(RankConst::RankDataKey);
    std::optional<Json> contest = TryParseJson(text);
    const auto rows = contest && contest->is_object() ? contest->find("m_BotDataLists") : Json::iterator();
    if (!contest || !contest->is_object() || rows == contest->end() || !rows->is_array())
        return text;
    const auto score = contest->find("m_Score");
    const std::optional<int> contestScore = score == contest->end() ? std::nullopt : JsonUtil::TryRead<int>(*score);

    bool isMended = false;
    std::vector<Json*> unnamed;
    Json* self = nullptr;
    for (Json& row : *rows) {
        if (!row.is_object()) {
            Log::Warning("A row of the contest doesn't read; it keeps its place as a new opponent's");
            row = Json::object();
            unnamed.push_back(&row);
            isMended = true;
            continue;
        }
        const auto name = row.find("m_NameId");
        const std::optional<int> id = name == row.end() ? std::nullopt : JsonUtil::TryRead<int>(*name);
        if (!id)
            unnamed.push_back(&row);
        else if (*id == RankBotData::SelfNameId)
            self = &row;
    }
    if (!self && unnamed.size() == 1) {
        Log::Warning("The contest's row that doesn't read is the player's, since no other row is");
        self = unnamed.front();
        (*self)["m_NameId"] = RankBotData::SelfNameId;
        isMended = true;
    }

    if (self) {
        const std::optional<int> selfScore = RowScore(*self);
        if (selfScore && !contestScore) {
            Log::Warning("The contest's score is taken from the player's row");
            (*contest)["m_Score"] = *selfScore;
            isMended = true;
        } else if (contestScore && !selfScore) {
            Log::Warning("The player's row in the contest takes the contest's score");
            (*self)["m_Score"] = *contestScore;
            isMended = true;
        }
    }

    Json& board = (*contest)["m_BotDataLists"];
    for (std::size_t place = 0; place < board.size(); ++place) {
        if (&board[place] == self || RowScore(board[place]))
            continue;
        std::optional<int> neighbour;
        for (std::size_t other = place; !neighbour && other-- > 0;)
            neighbour = RowScore(board[other]);
        for (std::size_t other = place + 1; !neighbour && other < board.size(); ++other)
            neighbour = RowScore(board[other]);
        if (!neighbour)
            continue;
        Log::Warning(Format("The score of the contest's row {0} is taken from its neighbour's, so it keeps its place",
                            place + 1));
        board[place]["m_Score"] = *neighbour;
        isMended = true;
    }
    return isMended ? ToJsonText(*contest) : text;
}

/// Marks that the read leaves on the members that don't read.
constexpr auto UnreadState = RankStataType(-1);
const DateTime UnreadTime = DateTime::Max();

RankData ReadFrom()
{
    RankData contest;
    contest.m_StateType = UnreadState;
    contest.m_EndTime = contest.m_BotScoreRefreshTime = UnreadTime;
    return contest;
}

/// A contest runs for a day from the midnight that opened it, and its opponents grow from then on: an end that
/// doesn't read is a day after the midnight before their last growth, and a last growth that doesn't read is now,
/// which makes them grow no more than they did. A contest with rows has opened, so a state that doesn't read is the
/// end's: running until then, and over after it. Returns whether a member was mended.
bool MendTimesAndState(RankData& contest)
{
    const bool isEndRead = contest.m_EndTime != UnreadTime, isGrowthRead = contest.m_BotScoreRefreshTime != UnreadTime;
    if (!isEndRead) {
        contest.m_EndTime = isGrowthRead ? contest.m_BotScoreRefreshTime.Date().AddDays(RankConst::ActDurationTime)
                                         : Now().Date().AddDays(RankConst::ActDurationTime);
    }
    if (!isGrowthRead)
        contest.m_BotScoreRefreshTime = std::min(Now(), contest.m_EndTime);
    const bool isStateRead = contest.m_StateType != UnreadState;
    if (!isStateRead) {
        contest.m_StateType = contest.m_BotDataLists.empty() ? RankStataType::Lock
                              : contest.m_EndTime > Now()    ? RankStataType::Ing
                                                             : RankStataType::End;
    }
    if (isEndRead && isGrowthRead && isStateRead)
        return false;
    Log::Warning("The contest's times or state are taken from its other members");
    return true;
}

} // namespace

void RankManager::OnInit()
{
    const std::string text = StoredContestText();
    std::optional<RankData> stored = JsonUtil::DeserializeJsonToObj<RankData>(text, RankConst::RankDataKey, ReadFrom());
    const bool isTimeMended = stored && MendTimesAndState(*stored);
    // A contest whose rows don't read at all keeps its score against a new board of opponents.
    bool isMended = isTimeMended || text != PlayerPrefsUtil::GetString(RankConst::RankDataKey);
    if (stored && stored->m_StateType != RankStataType::Lock && stored->m_BotDataLists.empty()) {
        Log::Warning("The contest's rows don't read; the player meets new opponents");
        m_RankData = *stored;
        InitBotData();
        stored = m_RankData;
        isMended = true;
    }
    if (!text.empty() && !(stored && IsValid(*stored))) {
        PlayerPrefsUtil::detail::LogIgnoredRecord(RankConst::RankDataKey);
        stored.reset();
        isMended = false;
    }
    m_RankData = stored.value_or(RankData());
    // A stored time with an offset reads as local time, and the game clock is UTC.
    for (DateTime* time : {&m_RankData.m_EndTime, &m_RankData.m_BotScoreRefreshTime}) {
        if (time->Kind() == DateTimeKind::Local)
            *time = time->ToUniversalTime();
    }
    if (isMended)
        SaveData();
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
