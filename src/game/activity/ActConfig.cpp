/*
 * Builds the fixed table of four seasons and answers lookups in it by season number and by level.
 * The table is a const member of a singleton, so the pointers and references handed out stay valid
 * as long as that singleton does.
 */
#include "game/activity/ActConfig.h"

#include "engine/text/Localization.h"
#include "foundation/util/Singleton.h"

#include <algorithm>

namespace mahjong {

namespace {

constexpr int LevelsInSeason = 90;
constexpr int MedalLevels[] = {20, 50, 90};

ActConfig Season(int id, const char* nameKey, TrophyType firstMedal)
{
    ActConfig season{id, Localize(nameKey), Localize(nameKey), LevelsInSeason, {}};
    // Medals are numbered without gaps, so season 2, which starts at Medals4, gives 4 for level
    // 20, 5 for level 50 and 6 for level 90.
    int medal = int(firstMedal);
    for (const int level : MedalLevels)
        season.m_ActRewardInfoList.push_back({level, TrophyType(medal++)});
    return season;
}

struct SeasonTable : Singleton<SeasonTable> {
    const std::vector<ActConfig> ConfigList = {
        Season(1, "k_summer_day", TrophyType::Medals1),
        Season(2, "k_act_2_title_full", TrophyType::Medals4),
        Season(3, "k_christmas_title", TrophyType::Medals7),
        Season(4, "k_spring_festival", TrophyType::Medals10),
    };
};

} // namespace

const std::vector<ActConfig>& ActConfig::GetAllList()
{
    return SeasonTable::Instance().ConfigList;
}

const ActConfig* ActConfig::GetActConfig(int season)
{
    const auto& seasons = GetAllList();
    const auto found = std::ranges::find(seasons, season, &ActConfig::m_SeasonId);
    return found == seasons.end() ? nullptr : &*found;
}

const ActConfig& ActConfig::GetEndActConfig()
{
    // Relies on the order of the table: a new season has to be appended after the others.
    return GetAllList().back();
}

bool ActConfig::IsRewardLevel(int season, int level)
{
    const ActConfig* config = GetActConfig(season);
    // An unknown season has no reward levels, so it gives false.
    return config && config->FindActRewardInfo(level);
}

std::optional<ActRewardInfo> ActConfig::FindActRewardInfo(int level) const
{
    const auto found = std::ranges::find(m_ActRewardInfoList, level, &ActRewardInfo::m_Level);
    return found == m_ActRewardInfoList.end() ? std::nullopt : std::optional(*found);
}

} // namespace mahjong
