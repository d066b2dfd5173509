/*
 * Checks the season record against the season's config, stores it and prints it for the log.
 */
#include "game/activity/ActSaveData.h"

#include "core/Format.h"
#include "game/activity/ActManager.h"
#include "game/activity/ActPlayerPrefsUtil.h"

#include <algorithm>

namespace mahjong {

bool ActSaveData::IsValid() const
{
    // A season without a config or an unlisted level group fails at once, since the level bounds
    // below need the config.
    const ActConfig* config = ActConfig::GetActConfig(Season());
    if (!config || std::ranges::count(ActManager::Const::GroupIdList, m_LevelGroupId) == 0)
        return false;
    if (m_State == State::Ing)
        return m_CurLevel >= 1 && m_CurLevel <= config->m_LevelCount;
    // With 20 levels, a running season accepts 1 to 20, while a locked or finished one accepts 0
    // to 21.
    return (m_State == State::Lock || IsOver()) && m_CurLevel >= 0 && m_CurLevel <= config->m_LevelCount + 1;
}

void ActSaveData::Save() const
{
    ActPlayerPrefsUtil::Set(ActManager::Const::ActSaveData, *this);
    ActManager::Instance().SetSaveData(*this);
}

std::string ActSaveData::ToLogString() const
{
    // Indexed by the state's number, so the names must keep the order of State.
    constexpr const char* StateNames[] = {"Lock", "Ing", "Finish", "TimeEnd"};
    constexpr const char* Pattern = "yyyy-M-d HH:mm:ss";
    return Format("---ActivitieSaveData---\nm_Season:{0}\nm_State:{1}\nm_EndTime:{2}\nm_NextStartTime:{3}\n"
                  "m_CurLevel:{4}",
                  m_Season, StateNames[int(m_State)], m_EndTime.ToString(Pattern), m_NextStartTime.ToString(Pattern),
                  m_CurLevel);
}

} // namespace mahjong
