/*
 * Turns the flat list of collected medals into one row per season. AddCollected groups the medals'
 * art by season, and InitUI then fills each row with the season's name and its pictures.
 */
#include "game/activity/ActSeasonTrophyItem.h"

#include "engine/text/Text.h"
#include "engine/ui/Layout.h"
#include "game/activity/ActAssetManager.h"
#include "game/activity/ActManager.h"

#include <algorithm>

namespace mahjong {

std::vector<Ref<ActSeasonTrophyItem>> ActSeasonTrophyItem::AddCollected(Node& parent, float width)
{
    std::vector<std::vector<TrophyConfig>> seasons;
    for (const TrophyType medal : ActManager::Instance().GetCollectedMedalsList()) {
        const TrophyConfig* art = ActAssetManager::Instance().GetActSpriteFinder().GetTrophyConfig(medal);
        if (!art)
            continue;
        // A new group gets its first medal in the statement that creates it, so front() has one to
        // look at. Medals from seasons 2, 1, 2 give season 2 with two medals, then season 1 with
        // one.
        const auto season =
            std::ranges::find(seasons, art->m_SeasonId, [](const auto& medals) { return medals.front().m_SeasonId; });
        (season == seasons.end() ? seasons.emplace_back() : *season).push_back(*art);
    }

    std::vector<Ref<ActSeasonTrophyItem>> rows;
    for (const auto& medals : seasons) {
        rows.emplace_back(Instantiate<ActSeasonTrophyItem>(parent, "ActSeasonTrophyItem"));
        rows.back()->InitUI(medals.front().m_SeasonId, medals, width);
    }
    return rows;
}

void ActSeasonTrophyItem::InitUI(int season, const std::vector<TrophyConfig>& medals, float width)
{
    Owner().SetActive(true).SetSize({width, Owner().Size().y});
    // Without a config the title keeps its text and the medals are still added.
    if (const ActConfig* config = ActConfig::GetActConfig(season))
        m_Title->SetText(config->m_SeasonName);
    for (const TrophyConfig& medal : medals)
        AddMedal(medal.m_CollectSprite);
    m_HorizontalLayoutGroup->SetSpacing(medals.size() == 2 ? 137 : medals.size() == 3 ? 44 : 0);
}

} // namespace mahjong
