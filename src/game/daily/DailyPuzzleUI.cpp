/*
 * Runs the calendar screen: pages through the months, marks the chosen day, starts its board and
 * hands out the month's reward. SwitchMonth picks a month and a day in it, and the Refresh methods
 * draw from those two, so both must be set before any of them runs. Playing only hides the screen,
 * and the listener added in OnShow stays until OnClosing, so CompleteDay can update a hidden
 * screen. It leaves a flag there, which OpenUI uses up to fly the new trophy in.
 */
#include "game/daily/DailyPuzzleUI.h"

#include "engine/Time.h"
#include "engine/effects/Animator.h"
#include "engine/input/Input.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "foundation/events/EventManager.h"
#include "foundation/panels/UIManager.h"
#include "foundation/widgets/ButtonTouchEffect.h"
#include "game/activity/ActCollectTrophyPanel.h"
#include "game/daily/DailyPuzzleController.h"
#include "game/daily/DailyPuzzleItem.h"
#include "game/daily/DailyPuzzleUtility.h"
#include "game/daily/DailyTrophyUI.h"
#include "game/daily/MonthTrophy.h"
#include "game/data/SpriteAssets.h"
#include "game/level/GamePanel.h"
#include "game/level/RewardInfo.h"
#include "game/reporting/AnalyticsManager.h"
#include "game/screens/HomePanel.h"
#include "game/screens/RewardCollectDialog.h"
#include "services/ads/NuboSDKAds.h"

namespace mahjong {

namespace {

std::deque<DailyPuzzleMonthData>& Months()
{
    return DailyPuzzleController::Instance().m_AllMonthDataLists;
}

// The size becomes an int before the subtraction, so an empty list gives -1 and not a huge
// unsigned number.
int LastMonthIndex()
{
    return int(Months().size()) - 1;
}

// Both the tip's labels and the award read this list, so the tip promises what the player then
// gets.
std::vector<RewardInfo> MonthReward()
{
    return RewardInfo::GetCompleteReward(0, GameMode::Daily);
}

} // namespace

void DailyPuzzleUI::OnShow(const PanelParams&)
{
    // Comes first, so that the last month is looked up in refreshed data.
    DailyPuzzleController::Instance().RefreshData();
    m_BtnTrophy->AddListener(Bind(this, &DailyPuzzleUI::OnTrophyBtn));
    m_BtnBack->AddListener(Bind(this, &DailyPuzzleUI::OnBackBtn));
    m_BtnLeft->AddListener(Bind(this, &DailyPuzzleUI::OnLeftBtn));
    m_BtnRight->AddListener(Bind(this, &DailyPuzzleUI::OnRightBtn));
    m_BtnPlay->AddListener(Bind(this, &DailyPuzzleUI::OnPlayBtn));
    m_BtnRewardBox->AddListener(Bind(this, &DailyPuzzleUI::OnRewardBtn));
    EventManager::Instance().RegisterEvent(EventName::Complete_Daily_Day_Level,
                                           Bind(this, &DailyPuzzleUI::CompleteDay));

    // Starts at the end of the list; the step of 0 then loads that month without moving.
    m_ShowMonthIndex = LastMonthIndex();
    SwitchMonth(0);
    // Whatever is not a hint is written to the shuffle label, so a third kind of reward would
    // overwrite that count.
    for (const RewardInfo& reward : MonthReward())
        (reward.m_PropType == PropType::Hint ? m_LabelRewardHint : m_LabelRewardShuffle)
            ->SetText(Format("x{0}", reward.m_Num));
    if (m_CheckedMonthData->IsAllComplete())
        m_TrophyAnimator->SetTrigger("open");
}

void DailyPuzzleUI::OnClosing()
{
    EventManager::Instance().RemoveEvent(EventName::Complete_Daily_Day_Level, Bind(this, &DailyPuzzleUI::CompleteDay));
}

void DailyPuzzleUI::OpenUI()
{
    UIManager::Instance()->PushTopUI(*this);
    SetActive(true);
    NuboSDK::HideBanner();
    // Keeps the chosen month and day. The bar, the trophy and the chest are not redrawn here,
    // because CompleteDay has already done that.
    FallbackThis();
    if (m_CheckedMonthData->IsAllComplete())
        m_TrophyAnimator->SetTrigger("open");
    // Reads and clears the flag in one step, so a completed month sends its trophy flying once and
    // not at each return.
    if (std::exchange(isPlayCompleteAnimator, false))
        ActCollectTrophyPanel::FlyTo(m_BtnTrophy->Owner(),
                                     DailyPuzzleUtility::GetTrophyArt(*m_CheckedMonthData).m_Icon);
}

void DailyPuzzleUI::CloseUI()
{
    UIManager::Instance()->PopTopUI(*this);
    // Otherwise the tip would still be open when the screen comes back.
    ShowRewardTip(false);
    SetActive(false);
}

void DailyPuzzleUI::FallbackThis()
{
    DailyPuzzleController::Instance().RefreshData();
    // The right arrow depends on the length of the list, so it is worked out again after the
    // refresh.
    RefreshPaging();
    RefreshItems();
    RefreshPlayButton();
}

void DailyPuzzleUI::OnUpdate()
{
    // A tip opened in frame 200 can be closed by a press from frame 201 on.
    if (isShowRewardTip && Input::WasPointerPressed() && Time::FrameCount() != m_RewardTipFrame)
        ShowRewardTip(false);
}

// The index must stay inside the list. RefreshPaging sees to it by hiding the arrow at either end:
// with 5 months the right one is gone at index 4. An index outside, even -1 from an empty list,
// makes at() throw.
void DailyPuzzleUI::SwitchMonth(int step)
{
    m_ShowMonthIndex += step;
    m_CheckedMonthData = Months().at(std::size_t(m_ShowMonthIndex));
    // Must precede the refreshes below, which dereference the chosen day.
    m_CheckedDayData = m_CheckedMonthData->GetUnPassDayData();
    m_LabelDate->SetText(Format("{0:D2}/{1}", m_CheckedMonthData->m_Month, m_CheckedMonthData->m_Year));
    RefreshPaging();
    RefreshItems();
    RefreshMonthView();
}

void DailyPuzzleUI::RefreshPaging()
{
    m_BtnLeft->SetActive(m_ShowMonthIndex > 0);
    m_BtnRight->SetActive(m_ShowMonthIndex < LastMonthIndex());
}

void DailyPuzzleUI::RefreshItems()
{
    // Starts below 1 so that the 1st lands under its weekday. With a start index of 3 the cells
    // ask for days -2, -1 and 0, and the fourth cell gets day 1. Numbers that yield no day pass
    // null to the cell.
    int dayNumber = 1 - m_CheckedMonthData->GetStartWeekIndex();
    for (const Ref<DailyPuzzleItem>& item : m_DailyItemLists) {
        DailyPuzzleDayData* day = m_CheckedMonthData->GetPuzzleDayDataByDy(dayNumber++);
        item->Show(day, day && day->IsSameDay(*m_CheckedDayData), Bind(this, &DailyPuzzleUI::OnClickDayCallBack));
    }
}

void DailyPuzzleUI::RefreshMonthView()
{
    const DailyPuzzleMonthData& month = *m_CheckedMonthData;
    m_Trophy->Show(month);
    // Divided as floats: 12 of 30 days give 0.4, where integers would give 0. The month must have
    // at least one day.
    m_SliderBar->SetValue(float(month.CompleteDayCount()) / float(month.DayCount()));
    m_LabelBar->SetText(Format("{0}/{1}", month.CompleteDayCount(), month.DayCount()));
    RefreshPlayButton();
    RefreshRewardBox();
}

void DailyPuzzleUI::RefreshPlayButton()
{
    const auto& saved = DailyPuzzleController::Instance().m_HistoryData;
    // The saved board counts as in progress only if it belongs to the chosen day's level. A
    // completed day still says replay, even with such a board.
    const bool isInProgress = saved && saved->gameLevel.id == m_CheckedDayData->m_Level;
    m_LabelPlay->SetText(Localize(m_CheckedDayData->m_IsComplete ? "k_replay"
                                  : isInProgress                 ? "k_continue"
                                                                 : "k_play"));
    // The chosen day is locked only when the clock has gone back.
    m_BtnPlay->SetActive(m_CheckedDayData->m_IsUnLock);
}

void DailyPuzzleUI::RefreshRewardBox()
{
    // An unfinished month shows the closed chest alone, a finished one adds the glow, and a
    // collected one shows just the emptied chest.
    const bool isComplete = m_CheckedMonthData->IsAllComplete();
    const bool isTaken = isComplete && m_CheckedMonthData->IsRewarded();
    m_ImgRewardOff->SetActive(!isTaken);
    m_ImgRewardOn->SetActive(isComplete && !isTaken);
    m_ImgRewardReceive->SetActive(isTaken);
}

void DailyPuzzleUI::ShowRewardTip(bool show)
{
    isShowRewardTip = show;
    m_RewardTipFrame = Time::FrameCount();
    m_CtnRewardTip->SetActive(show);
}

void DailyPuzzleUI::OnClickDayCallBack(int dayNumber)
{
    DailyPuzzleDayData* day = m_CheckedMonthData->GetPuzzleDayDataByDy(dayNumber);
    // Blank cells and locked days leave the choice as it was.
    if (!day || !day->m_IsUnLock)
        return;
    m_CheckedDayData = day;
    RefreshItems();
    RefreshPlayButton();
}

// Uses "idle" where opening the screen uses "open", so paging past won trophies doesn't replay
// their entrance.
void DailyPuzzleUI::TurnPage(int step)
{
    SwitchMonth(step);
    if (m_CheckedMonthData->IsAllComplete())
        m_TrophyAnimator->SetTrigger("idle");
}

void DailyPuzzleUI::OnPlayBtn()
{
    CloseUI();
    // Handed over before Play, so the controller already holds the chosen day when the daily game
    // starts.
    DailyPuzzleController::Instance().m_CheckedDayData = m_CheckedDayData;
    GamePanel::Play(GameMode::Daily);
}

void DailyPuzzleUI::HandleBackButtonPress()
{
    if (BackIsClick())
        OnBackBtn();
}

void DailyPuzzleUI::OnBackBtn()
{
    CloseUI();
    HomePanel::Instance()->OnEnterHome();
    AnalyticsManager::Instance().DailyBackHome();
    SetBackClickState(false);
}

void DailyPuzzleUI::OnTrophyBtn()
{
    AnalyticsManager::Instance().DailyClickTrophy();
    // The parameter makes the wall call FallbackThis when it closes.
    UIManager::Instance()->ShowUI(UIPath::DailyTrophyUI, DailyTrophyUI::FromDaily);
}

void DailyPuzzleUI::OnRewardBtn()
{
    if (!m_CheckedMonthData->IsAllComplete()) {
        ShowRewardTip(true);
        return;
    }
    if (m_CheckedMonthData->IsRewarded())
        return;
    AnalyticsManager::Instance().DailyClickReward();
    // Received before the dialog opens, so that the box is redrawn as taken and a second tap ends
    // at the check above.
    m_CheckedMonthData->ReceiveReward();
    RefreshRewardBox();
    RewardCollectDialog::Award(MonthReward(), GameMode::Daily);
}

void DailyPuzzleUI::CompleteDay(const EventInfo&)
{
    // Taken before the day is marked. Going from 29 to 30 of 30 days wins the trophy, while
    // replaying a day of a finished month finds it complete already and wins nothing.
    const bool wasComplete = m_CheckedMonthData->IsAllComplete();
    m_CheckedMonthData->CompleteDay(m_CheckedDayData->m_Day);
    // Only after the played day is marked, as the line above still needs the old choice.
    m_CheckedDayData = m_CheckedMonthData->GetUnPassDayData();
    RefreshItems();
    RefreshMonthView();
    if (!wasComplete && m_CheckedMonthData->IsAllComplete()) {
        isPlayCompleteAnimator = true;
        AnalyticsManager::Instance().DailyGetTrophy();
    }
}

} // namespace mahjong
