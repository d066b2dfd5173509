/*
 * Looks up art by season or by medal through two maps built once over the lists.
 */
#include "game/activity/ActSpriteFinder.h"

#include <stdexcept>

namespace mahjong {

namespace {

template <class Key, class Config>
std::map<Key, const Config*> IndexBy(const std::vector<Config>& configs, Key Config::*key)
{
    std::map<Key, const Config*> index;
    for (const Config& config : configs) {
        // emplace keeps the first entry and reports false for a repeated key, which would
        // otherwise go unnoticed.
        if (!index.emplace(config.*key, &config).second)
            throw std::logic_error("the activity's art table lists an entry twice");
    }
    return index;
}

template <class Key, class Config>
const Config* Find(const std::map<Key, const Config*>& index, Key key)
{
    const auto found = index.find(key);
    return found == index.end() ? nullptr : found->second;
}

} // namespace

void ActSpriteFinder::Init()
{
    // The maps point into the lists. The lists must be filled before this and must not grow
    // afterwards, or a reallocation would leave the pointers dangling.
    m_ActThemeConfigDic = IndexBy(m_ActThemeConfigList, &ActThemeConfig::m_Season);
    m_TrophyListDic = IndexBy(m_TrophyConfigList, &TrophyConfig::m_MedalsType);
}

const ActThemeConfig* ActSpriteFinder::GetActThemeConfig(int season) const
{
    return Find(m_ActThemeConfigDic, season);
}

const TrophyConfig* ActSpriteFinder::GetTrophyConfig(TrophyType type) const
{
    return Find(m_TrophyListDic, type);
}

} // namespace mahjong
