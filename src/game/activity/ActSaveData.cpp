#include "game/activity/ActSaveData.h"

#include "core/Format.h"
#include "game/activity/ActManager.h"
#include "game/activity/ActPlayerPrefsUtil.h"

#include <algorithm>
#include <array>
#include <span>

namespace mahjong {

namespace {

std::int64_t LastSeason()
{
    return ActConfig::GetEndActConfig().m_SeasonId;
}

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

constexpr auto ActSaveDataRanges = std::to_array<JsonRange>({
    {.member = "m_Season", .min = 0, .maxOf = LastSeason},
    {"m_State", int(ActSaveData::State::Lock), int(ActSaveData::State::TimeEnd)},
    {.member = "m_CurLevel", .min = 0, .maxOfRead = LastLevel},
    {"m_LevelGroupId", *std::ranges::min_element(GroupIds), *std::ranges::max_element(GroupIds)},
});
MAHJONG_JSON_RECORD_RANGED(ActSaveData, ActSaveDataRanges, m_Season, m_State, m_EndTime, m_NextStartTime, m_CurLevel,
                           m_LevelGroupId)

bool ActSaveData::IsValid() const
{
    const ActConfig* config = ActConfig::GetActConfig(Season());
    if (!config || std::ranges::count(ActManager::Const::GroupIdList, m_LevelGroupId) == 0)
        return false;
    if (m_State == State::Ing)
        return m_CurLevel >= 1 && m_CurLevel <= config->m_LevelCount;
    return (m_State == State::Lock || IsOver()) && m_CurLevel >= 0 && m_CurLevel <= config->m_LevelCount + 1;
}

void ActSaveData::Save() const
{
    ActPlayerPrefsUtil::Set(ActManager::Const::ActSaveData, *this);
    ActManager::Instance().SetSaveData(*this);
}

std::string ActSaveData::ToLogString() const
{
    constexpr const char* StateNames[] = {"Lock", "Ing", "Finish", "TimeEnd"};
    constexpr const char* Pattern = "yyyy-M-d HH:mm:ss";
    return Format("---ActivitieSaveData---\nm_Season:{0}\nm_State:{1}\nm_EndTime:{2}\nm_NextStartTime:{3}\n"
                  "m_CurLevel:{4}",
                  m_Season, StateNames[int(m_State)], m_EndTime.ToString(Pattern), m_NextStartTime.ToString(Pattern),
                  m_CurLevel);
}

} // namespace mahjong
