#include "game/activity/ActManager.h"

#include "engine/text/Localization.h"
#include "foundation/events/EventManager.h"
#include "foundation/timing/TimeCenter.h"
#include "game/activity/ActPlayerPrefsUtil.h"
#include "game/data/PlayerDataModule.h"
#include "game/reporting/AnalyticsManager.h"

#include <algorithm>

namespace mahjong {

namespace {

using State = ActSaveData::State;

/// A new player joins the table at this season.
constexpr int FreshSeason = 4;

template <class Items, class Item>
bool Contains(const Items& items, Item item)
{
    return std::ranges::find(items, item) != std::ranges::end(items);
}

/// What the stored season's members say of the ones that don't read, which the read leaves at these marks.
constexpr auto UnreadState = State(-1);
const DateTime UnreadTime = DateTime::Max();

/// The end of the season and the start of the next are a rest apart, so one that doesn't read follows from the other.
/// The state follows from the level and the end: a season that has a level to play is running until its end, which
/// the first check then finds; one whose every level is won is finished.
bool MendAndCheck(ActSaveData& data)
{
    using Const = ActManager::Const;
    const bool isEndRead = data.m_EndTime != UnreadTime, isNextRead = data.m_NextStartTime != UnreadTime;
    if (!isEndRead)
        data.m_EndTime = isNextRead ? data.m_NextStartTime.AddDays(-Const::NextDurationDays) : DateTime::Min();
    if (!isNextRead)
        data.m_NextStartTime = isEndRead ? data.m_EndTime.AddDays(Const::NextDurationDays) : DateTime::Min();
    if (data.m_State == UnreadState) {
        const ActConfig* config = ActConfig::GetActConfig(data.Season());
        data.m_State = data.m_CurLevel == 0                               ? State::Lock
                       : config && data.m_CurLevel > config->m_LevelCount ? State::Finish
                                                                          : State::Ing;
        Log::Warning("The season's state is taken from its level: " + data.ToLogString());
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
    ActSaveData readFrom = fresh;
    readFrom.m_State = UnreadState;
    readFrom.m_EndTime = readFrom.m_NextStartTime = UnreadTime;
    if (const auto stored = ActPlayerPrefsUtil::GetValid<ActSaveData>(Const::ActSaveData, MendAndCheck, readFrom)) {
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
    std::vector<TrophyType> medals;
    const auto stored =
        ActPlayerPrefsUtil::GetValid<decltype(medals)>(Const::CollectMedalsList, [](auto&) { return true; });
    if (!stored)
        return medals;
    for (const TrophyType medal : *stored) {
        if (medal >= TrophyType::Medals1 && medal <= TrophyType::Medals12 && !Contains(medals, medal))
            medals.push_back(medal);
    }
    return medals;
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
