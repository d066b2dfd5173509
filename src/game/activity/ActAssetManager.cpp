/*
 * Answers requests for activity art through a sprite finder that OnInit creates, so nothing may be
 * asked before that. The season is read afresh on each theme request, so a change needs no refresh
 * here.
 */
#include "game/activity/ActAssetManager.h"

#include "game/activity/ActManager.h"

namespace mahjong {

void ActAssetManager::OnInit()
{
    m_SpriteFinder = Instantiate<ActSpriteFinder>(Owner(), "ActSpriteFinder");
    m_SpriteFinder->Init();
}

const ActThemeConfig* ActAssetManager::GetCurActThemeConfig() const
{
    return m_SpriteFinder->GetActThemeConfig(ActManager::Instance().GetSeason());
}

const Sprite* ActAssetManager::GetMedalSprite(TrophyType medal) const
{
    const TrophyConfig* art = m_SpriteFinder->GetTrophyConfig(medal);
    return art ? art->m_Sprite : nullptr;
}

} // namespace mahjong
