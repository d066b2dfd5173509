/*
 * Shows a month's trophy in one of two looks, a dull picture or a group of three layers, and picks
 * between them by whether the month is complete.
 */
#include "game/daily/MonthTrophy.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "game/daily/DailyPuzzleMonthData.h"
#include "game/daily/DailyPuzzleUtility.h"
#include "game/data/SpriteAssets.h"

namespace mahjong {

void MonthTrophy::Build()
{
    m_ImgIconOff = Owner().SetSize(Size).AddChild("m_ImgIconOff").Stretch().Add<Image>();
    // One parent for the three layers, so a single switch shows or hides them together with any
    // effects added to it.
    m_CtnIconOn = Owner().AddChild("m_CtnIconOn").Stretch();
    m_ImgIconOnDi = m_CtnIconOn->AddChild("m_ImgIconOnDi").Stretch().Add<Image>();
    m_ImgIconOnLine = m_CtnIconOn->AddChild("m_ImgIconOnLine").Stretch().Add<Image>();
    m_ImgIconOn = m_CtnIconOn->AddChild("m_ImgIconOn").Stretch().Add<Image>();
}

void MonthTrophy::Show(const DailyPuzzleMonthData& month)
{
    const DailyMonthSprite& art = DailyPuzzleUtility::GetTrophyArt(month);
    // Both looks get their sprites each time, so the same object can go on to show another month.
    m_ImgIconOff->SetSprite(art.m_IconOff);
    m_ImgIconOnDi->SetSprite(art.m_IconDi);
    m_ImgIconOnLine->SetSprite(art.m_IconLine);
    m_ImgIconOn->SetSprite(art.m_Icon);
    m_ImgIconOff->SetActive(!month.IsAllComplete());
    m_CtnIconOn->SetActive(month.IsAllComplete());
}

} // namespace mahjong
