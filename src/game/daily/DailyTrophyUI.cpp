/*
 * Drives the trophy wall, whose two tabs share one page. OnShow picks the first tab from the
 * screen that opened the wall, and SwitchPage then selects one tab, deselects the other and fills
 * the chosen list if it is still empty.
 */
#include "game/daily/DailyTrophyUI.h"

#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "foundation/widgets/ButtonTouchEffect.h"
#include "game/activity/ActSeasonTrophyItem.h"
#include "game/daily/DailyPuzzleController.h"
#include "game/daily/DailyPuzzleUI.h"
#include "game/daily/TrophyItems.h"
#include "game/reporting/AnalyticsManager.h"

namespace mahjong {

void DailyTrophyUI::Tab::Select(bool isSelected)
{
    imageOn->SetActive(isSelected);
    imageOff->SetActive(!isSelected);
    label->SetColor(Color::Parse(isSelected ? ShowColorStr : DisColorStr).value());
    list->SetActive(isSelected);
}

void DailyTrophyUI::OnShow(const PanelParams& params)
{
    OpenType = params.Get<int>(0);
    m_BtnBack->AddListener(Bind(this, &DailyTrophyUI::CloseSelfUI));
    m_Daily.button->AddListener(Bind(this, &DailyTrophyUI::OnDailyBtn));
    m_Journey.button->AddListener(Bind(this, &DailyTrophyUI::OnJourneyBtn));
    // Coming from the activity opens the medals instead.
    SwitchPage(OpenType == FromHome || OpenType == FromDaily);
}

void DailyTrophyUI::SwitchPage(bool isDaily)
{
    m_Daily.Select(isDaily);
    m_Journey.Select(!isDaily);
    if (isDaily)
        ShowDaily();
    else
        ShowJourney();
}

void DailyTrophyUI::ShowDaily()
{
    // Marks the tab as filled and tells whether it already was, so going back and forth doesn't
    // add the rows twice.
    if (std::exchange(m_Daily.isFilled, true))
        return;
    Node& rows = m_Daily.list->Content();
    for (const TrophyYearData& year : TrophyYearData::Group(DailyPuzzleController::Instance().m_AllMonthDataLists))
        Instantiate<TrophyYearItem>(rows, "TrophyYearItem").Init(year, rows.Size().x);
    // The rows' heights follow from their contents, so the layout is worked out once all are in.
    RebuildLayout(rows);
}

void DailyTrophyUI::ShowJourney()
{
    if (std::exchange(m_Journey.isFilled, true))
        return;
    Node& rows = m_Journey.list->Content();
    m_NoMedalsNote->SetActive(ActSeasonTrophyItem::AddCollected(rows, rows.Size().x).empty());
}

void DailyTrophyUI::CloseSelfUI()
{
    if (OpenType == FromDaily)
        AnalyticsManager::Instance().DailyTrophyBack();
    else if (OpenType == FromActivity)
        AnalyticsManager::Instance().ActivityTrophyBack();
    // The wall closes first; only then does the daily screen beneath catch up.
    UIBase::CloseSelfUI();
    if (OpenType == FromDaily)
        DailyPuzzleUI::Instance()->FallbackThis();
}

} // namespace mahjong
