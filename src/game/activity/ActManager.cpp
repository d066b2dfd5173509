#include "game/activity/ActManager.h"

#include "core/Format.h"
#include "engine/text/Localization.h"
#include "foundation/events/EventManager.h"
#include "foundation/timing/TimeCenter.h"
#include "game/activity/ActPlayerPrefsUtil.h"
#include "game/data/PlayerDataModule.h"
#include "game/reporting/AnalyticsManager.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

namespace mahjong {

namespace {

/// A season's medals are three from the medal of its number times three, less two.
constexpr int SeasonOfMedal(TrophyType medal)
{
    return (int(medal) + 2) / 3;
}

/// The last season that this release knows, told by the last of its medals: the game writes no later one, whose
/// medals it couldn't name either.
constexpr int LastSeason = SeasonOfMedal(TrophyType::Medals12);

/// One past the last level of the season read before it: the level of a season whose every level is won. Of the
/// longest season where there is no such season.
std::int64_t LastLevel(const JsonReading& reading)
{
    const ActSaveData* record = reading.Record<ActSaveData>();
    const ActConfig* season = record ? ActConfig::GetActConfig(record->Season()) : nullptr;
    return (season ? *season : std::ranges::max(ActConfig::GetAllList(), {}, &ActConfig::m_LevelCount)).m_LevelCount +
           1;
}

constexpr std::span<const int> GroupIds = ActManager::Const::GroupIdList;

} // namespace

// The stored season's JSON form, here before the mends that ask by its members.
constexpr auto ActSaveDataRanges = std::to_array<JsonRange>({
    {"m_Season", 0, LastSeason},
    {"m_State", int(ActSaveData::State::Lock), int(ActSaveData::State::TimeEnd)},
    {.member = "m_CurLevel", .min = 0, .maxOfRead = LastLevel},
    {"m_LevelGroupId", *std::ranges::min_element(GroupIds), *std::ranges::max_element(GroupIds)},
});
MAHJONG_JSON_RECORD_RANGED(ActSaveData, ActSaveDataRanges, m_Season, m_State, m_EndTime, m_NextStartTime, m_CurLevel,
                           m_LevelGroupId)

namespace {

using State = ActSaveData::State;

/// A new player joins the table at this season.
constexpr int FreshSeason = 4;

template <class Items, class Item>
bool Contains(const Items& items, Item item)
{
    return std::ranges::find(items, item) != std::ranges::end(items);
}

/// The highest season of which a medal is collected, if any.
std::optional<int> SeasonOfMedals(const std::vector<TrophyType>& medals)
{
    std::optional<int> season;
    for (const TrophyType medal : medals)
        season = std::max(season.value_or(0), SeasonOfMedal(medal));
    return season;
}

/// Whether the level has passed a collected medal of that season: the season of a level that has is then told by its
/// medals.
bool HasPassedAMedalOf(int season, int level, const std::vector<TrophyType>& medals)
{
    const ActConfig* config = ActConfig::GetActConfig(season);
    return config && std::ranges::any_of(config->m_ActRewardInfoList, [&](const ActRewardInfo& reward) {
               return reward.m_Level < level && Contains(medals, reward.m_MedalsType);
           });
}

/// The levels of a season; of the longest one where the season isn't known.
int LevelCountOf(const ActConfig* config)
{
    return config ? config->m_LevelCount
                  : std::ranges::max(ActConfig::GetAllList(), {}, &ActConfig::m_LevelCount).m_LevelCount;
}

/// What the game writes in the state at that level: a season with a level to play runs until its end, which the first
/// check then finds, so that a running one may be past its end and one whose time is up is past it; one whose every
/// level is won is finished, and one that hasn't begun has no level.
bool IsStateOfLevel(const ActSaveData& data, int levelCount, DateTime now)
{
    if (data.m_CurLevel == 0)
        return data.m_State == State::Lock;
    if (data.m_CurLevel > levelCount)
        return data.m_State == State::Finish;
    return data.m_State == State::Ing || (data.m_State == State::TimeEnd && data.m_EndTime <= now);
}

State StateOfLevel(int level, int levelCount)
{
    return level == 0 ? State::Lock : level > levelCount ? State::Finish : State::Ing;
}

/// The season's members that don't read, or can't be, follow from the others and from the medals collected.
/// - The start of the next season is the end of this one and the rest, so one follows from the other, and a start
///   that isn't that follows from the end.
/// - The state follows from the level and the end: a season that has a level to play is running until its end, which
///   the first check then finds; one whose every level is won is finished; one without a level hasn't begun.
/// - A season whose level has passed one of its medals is the last one of which a medal is collected; one whose level
///   hasn't comes after that one. A running season told so is that one; any other that has begun is at most the one
///   before that which a new player joins, so that the next one opens where nothing tells its number: a season
///   played again pays no medal twice. One that hasn't begun is the one a new player joins.
/// - The level follows the last medal of the season collected: the player has come at least that far.
/// - The folder of levels is the one last taken.
bool MendAndCheck(ActSaveData& data, const UnreadPartsOf<ActSaveData>& unread, const std::vector<TrophyType>& medals)
{
    using Const = ActManager::Const;
    constexpr JsonMember<ActSaveData> Members[] = {&ActSaveData::m_Season,   &ActSaveData::m_State,
                                                   &ActSaveData::m_EndTime,  &ActSaveData::m_NextStartTime,
                                                   &ActSaveData::m_CurLevel, &ActSaveData::m_LevelGroupId};
    if (std::ranges::all_of(Members, [&](JsonMember<ActSaveData> member) { return unread.Holds(member); }))
        return false; // Nothing of it is left.
    const DateTime now = ActManager::GetNowTime();
    const bool isSeasonRead = !unread.Holds(&ActSaveData::m_Season);
    const bool isLevelRead = !unread.Holds(&ActSaveData::m_CurLevel);
    bool isStateRead = !unread.Holds(&ActSaveData::m_State);

    if (unread.Holds(&ActSaveData::m_EndTime)) {
        data.m_EndTime = unread.Holds(&ActSaveData::m_NextStartTime)
                             ? DateTime::Min()
                             : data.m_NextStartTime.AddDays(-Const::NextDurationDays);
    }
    if (const DateTime next = data.m_EndTime.AddDays(Const::NextDurationDays); data.m_NextStartTime != next) {
        if (!unread.Holds(&ActSaveData::m_NextStartTime))
            Log::Warning(Format("The next season's start {0} is not the end {1} and the rest: taken from the end",
                                data.m_NextStartTime.ToIso(), data.m_EndTime.ToIso()));
        data.m_NextStartTime = next;
    }

    // The state is the level's, or what the level allows, where the level stands.
    const int readLevelCount = LevelCountOf(isSeasonRead ? ActConfig::GetActConfig(data.Season()) : nullptr);
    if (isLevelRead && (!isStateRead || !IsStateOfLevel(data, readLevelCount, now))) {
        if (isStateRead)
            Log::Warning(Format("The season's state {0} can't be that of its level {1}: taken from the level",
                                int(data.m_State), data.m_CurLevel));
        data.m_State = StateOfLevel(data.m_CurLevel, readLevelCount);
        isStateRead = true;
    }

    if (!isSeasonRead) {
        const std::optional<int> ofMedals = SeasonOfMedals(medals);
        const bool isTold = isLevelRead && ofMedals && HasPassedAMedalOf(*ofMedals, data.m_CurLevel, medals);
        // One that hasn't passed a medal of the last season with one comes after that season.
        const int season = isTold ? *ofMedals : ofMedals ? *ofMedals + 1 : FreshSeason - 1;
        const bool isRunning = isStateRead && data.m_State == State::Ing && data.m_EndTime > now;
        if (isStateRead && data.m_State == State::Lock)
            data.m_Season = ofMedals.value_or(FreshSeason);
        else
            data.m_Season = isRunning && isTold ? season : std::min(season, FreshSeason - 1);
        Log::Warning(Format("The season is taken from the medals collected: {0}", data.m_Season));
    }
    const ActConfig* config = ActConfig::GetActConfig(data.Season());
    if (!isLevelRead && config) {
        data.m_CurLevel = isStateRead && data.m_State == State::Finish ? config->m_LevelCount + 1
                          : isStateRead && data.m_State == State::Lock ? 0
                                                                       : 1;
        for (const ActRewardInfo& reward : config->m_ActRewardInfoList) {
            if (data.m_CurLevel > 0 && Contains(medals, reward.m_MedalsType))
                data.m_CurLevel = std::max(data.m_CurLevel, std::min(reward.m_Level + 1, config->m_LevelCount));
        }
        Log::Warning(Format("The season's level is taken from the medals collected: {0}", data.m_CurLevel));
    }
    if (!isStateRead || !IsStateOfLevel(data, LevelCountOf(config), now)) {
        data.m_State = StateOfLevel(data.m_CurLevel, LevelCountOf(config));
        Log::Warning("The season's state is taken from its level: " + data.ToLogString());
    }
    if (unread.Holds(&ActSaveData::m_LevelGroupId)) {
        const std::vector<int> used = ActPlayerPrefsUtil::GetIntList(Const::UseActLevelGroupIdList);
        data.m_LevelGroupId =
            !used.empty() && Contains(Const::GroupIdList, used.back()) ? used.back() : Const::GroupIdList[0];
        Log::Warning(Format("The season's folder of levels is the one last taken: {0}", data.m_LevelGroupId));
    }
    return data.IsValid();
}

} // namespace

void ActManager::OnInit()
{
    InitSaveData();
    CheckActivitie();
}

void ActManager::InitSaveData()
{
    const ActSaveData fresh{.m_Season = FreshSeason};
    const auto mend = [medals = GetCollectedMedalsList()](ActSaveData& data, const UnreadPartsOf<ActSaveData>& unread) {
        return MendAndCheck(data, unread, medals);
    };
    // A mended record is written back as it is read.
    if (const auto stored = ActPlayerPrefsUtil::GetValid<ActSaveData>(Const::ActSaveData, mend, fresh)) {
        m_SaveData = *stored;
        return;
    }
    m_SaveData = fresh;
    m_SaveData.Save();
}

void ActManager::ClearData()
{
    ActPlayerPrefsUtil::DeleteKey(Const::ActSaveData);
    InitSaveData();
}

void ActManager::CheckActivitie()
{
    if (PlayerDataModule::Instance().CurrentLevel() < Const::UnlockLevel || InDuration())
        return;
    if (m_SaveData.m_State == State::Lock) {
        OpenActivitie(true);
        return;
    }
    if (m_SaveData.m_State == State::Ing) {
        m_SaveData.m_State = State::TimeEnd;
        m_SaveData.Save();
    }
    if (HasNextAct() && m_SaveData.m_NextStartTime <= GetNowTime())
        OpenActivitie(false);
}

void ActManager::OpenActivitie(bool isInit)
{
    if (!isInit)
        m_SaveData.m_Season = GetSeason() + 1;
    m_SaveData.m_State = State::Ing;
    m_SaveData.m_EndTime = GetNowTime().AddDays(Const::DurationDays);
    m_SaveData.m_NextStartTime = m_SaveData.m_EndTime.AddDays(Const::NextDurationDays);
    m_SaveData.m_CurLevel = 1;
    m_SaveData.m_LevelGroupId = RandomLevelGroupId();
    m_SaveData.Save();
    SaveLevelGroupId(m_SaveData.m_LevelGroupId);

    // A saved board is known by its level number alone, so the last season's would pass for one of this season.
    ActPlayerPrefsUtil::DeleteKey(GameDefine::ActHistoryData);

    Log(m_SaveData.ToLogString());
    EventManager::Instance().TriggerEvent(EventName::ActivitieStateChange);
}

bool ActManager::InDuration() const
{
    return m_SaveData.m_State == State::Ing && m_SaveData.m_EndTime > GetNowTime();
}

bool ActManager::HasNextAct() const
{
    return ActConfig::GetActConfig(GetSeason() + 1) != nullptr;
}

const ActConfig& ActManager::Config() const
{
    const ActConfig* config = ActConfig::GetActConfig(GetSeason());
    return config ? *config : ActConfig::GetEndActConfig();
}

std::string ActManager::GetTimeLeftString() const
{
    if (!InDuration())
        return Localize("k_finish");
    const Ticks left = std::max(m_SaveData.m_EndTime - GetNowTime(), Ticks::zero());
    const auto days = std::chrono::floor<std::chrono::days>(left);
    const std::chrono::hh_mm_ss time(left - days);
    if (days.count() > 0)
        return Localize("k_day_time", days.count(), time.hours().count());
    return Format("{0:D2}:{1:D2}:{2:D2}", time.hours().count(), time.minutes().count(), time.seconds().count());
}

DateTime ActManager::GetNowTime()
{
    return TimeCenter::Instance().UTCNow();
}

bool ActManager::CanShowDialog() const
{
    return InDuration() &&
           GetNowTime().Date() != ActPlayerPrefsUtil::GetDateTime(Const::ActShowDialog, DateTime::Min());
}

void ActManager::SetDialogShowed()
{
    ActPlayerPrefsUtil::SetDateTime(Const::ActShowDialog, GetNowTime().Date());
}

void ActManager::AddProgress(int progress)
{
    if (const auto reward = GetActRewardInfo(GetCurLevel()))
        AddCollectMedals(reward->m_MedalsType);
    m_SaveData.m_CurLevel = std::min(GetCurLevel() + progress, GetMaxLevelCount() + 1);
    if (!HasNextLevel())
        m_SaveData.m_State = State::Finish;
    m_SaveData.Save();
    m_IsPlayPassAni = true;
}

void ActManager::TestGoLevel(int level)
{
    m_SaveData.m_CurLevel = 1;
    while (GetCurLevel() < level && HasNextLevel())
        AddProgress(1);
    m_SaveData.Save();
}

std::optional<ActRewardInfo> ActManager::GetActRewardInfo(int level) const
{
    const ActConfig* config = ActConfig::GetActConfig(GetSeason());
    return config ? config->FindActRewardInfo(level) : std::nullopt;
}

std::vector<TrophyType> ActManager::GetCollectedMedalsList() const
{
    // Each medal is one of the twelve, collected once.
    static constexpr JsonRange Medals{
        .member = {}, .min = int(TrophyType::Medals1), .max = int(TrophyType::Medals12), .items = JsonRange::Distinct};
    return ActPlayerPrefsUtil::GetValidList<std::vector<TrophyType>>(Const::CollectMedalsList, Medals,
                                                                     [](auto&) { return true; })
        .value_or(std::vector<TrophyType>());
}

void ActManager::AddCollectMedals(TrophyType type)
{
    std::vector<TrophyType> medals = GetCollectedMedalsList();
    if (Contains(medals, type))
        return;
    medals.push_back(type);
    ActPlayerPrefsUtil::Set(Const::CollectMedalsList, medals);
    AnalyticsManager::Instance().ActivityRewardGet();
}

int ActManager::RandomLevelGroupId(std::span<const int> groups)
{
    if (groups.size() == 1)
        return groups.front();
    const std::vector<int> used = ActPlayerPrefsUtil::GetIntList(Const::UseActLevelGroupIdList);
    std::vector<int> candidates;
    std::ranges::copy_if(groups, std::back_inserter(candidates), [&](int id) { return !Contains(used, id); });
    if (candidates.empty())
        std::ranges::remove_copy(groups, std::back_inserter(candidates), used.back());
    return Rng().Pick(candidates);
}

void ActManager::SaveLevelGroupId(int id, std::span<const int> groups)
{
    std::vector<int> used = ActPlayerPrefsUtil::GetIntList(Const::UseActLevelGroupIdList);
    if (used.size() == groups.size() && std::ranges::all_of(used, [&](int old) { return Contains(groups, old); }))
        used.clear();
    if (Contains(used, id))
        return;
    used.push_back(id);
    ActPlayerPrefsUtil::SetIntList(Const::UseActLevelGroupIdList, used);
}

std::string ActManager::GetLevelPath() const
{
    return Format("Act_{0}", m_SaveData.m_LevelGroupId);
}

void ActManager::Log(std::string_view text)
{
    if (Const::Debug)
        mahjong::Log::Info(Format("[{0}] {1}", Const::TAG, text));
}

} // namespace mahjong
