/*
 * Decides when the home screen's activity entry is visible, what its label says and what a tap
 * does. Init subscribes to the state event, DoShow registers RefreshTextUI for time ticks while a
 * season is running, and DoHide takes that registration back. Both the event and the tick can hide
 * the entry again, and OnDestroy drops both subscriptions.
 */
#include "game/activity/ActHomeItem.h"

#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "foundation/events/EventManager.h"
#include "foundation/widgets/ButtonTouchEffect.h"
#include "game/activity/ActAssetManager.h"
#include "game/activity/ActManager.h"
#include "game/activity/ActPanel.h"
#include "game/activity/RefreshTimeManager.h"
#include "game/data/PlayerDataModule.h"
#include "game/reporting/AnalyticsManager.h"
#include "game/startup/GameManager.h"

namespace mahjong {

namespace {

using State = ActSaveData::State;

constexpr Seconds FadeTime = 0.5s;
constexpr Vec2 EffectPosition{0, 14};

State SeasonState()
{
    return ActManager::Instance().GetSaveData().m_State;
}

bool IsHomeShown()
{
    return PlayerDataModule::Instance().CurrentPageMode() == GamePageMode::Home;
}

} // namespace

void ActHomeItem::Init()
{
    m_Btn->AddListener(Bind(this, &ActHomeItem::OnClick));
    EventManager::Instance().RegisterEvent(EventName::ActivitieStateChange, Bind(this, &ActHomeItem::OnStateChange));
    OnStateChange({});
    // OnStateChange may just have started a fade in and registered the tick. This undoes both, so
    // the entry leaves Init hidden.
    DoHide(false);
    InitIcon();
}

void ActHomeItem::OnDestroy()
{
    // The binding is made anew from the same object and method, which have to match those used in
    // DoShow for the removal to find it.
    RefreshTimeManager::Forget(Bind(this, &ActHomeItem::RefreshTextUI));
    if (EventManager::CheckInstance())
        EventManager::Instance().RemoveEvent(EventName::ActivitieStateChange, Bind(this, &ActHomeItem::OnStateChange));
}

void ActHomeItem::OnStateChange(const EventInfo&)
{
    const ActManager& activity = ActManager::Instance();
    const bool isLocked = SeasonState() == State::Lock;
    m_LockObj->SetActive(isLocked);
    m_ActText->SetText(isLocked ? activity.GetActName() : activity.GetTimeLeftString());
    // Away from the home page a visible season gets only its lock and text updated; the page has
    // to call DoShow itself.
    if (!activity.IsShowItem())
        DoHide(false);
    else if (IsHomeShown())
        DoShow(true);
}

void ActHomeItem::DoShow(bool animate)
{
    // A fade out that is still running would switch the entry off when it completes.
    KillTweens(m_CanvasGroup);
    SetActive(ActManager::Instance().IsShowItem());
    m_CanvasGroup->SetAlpha(animate ? 0 : 1).SetInteractable(true);
    if (animate)
        FadeTo(m_CanvasGroup, 1, FadeTime);
    // Last, because the first tick hides the entry again if the time has just run out.
    if (SeasonState() == State::Ing)
        RefreshTimeManager::Instance().AddTimeChangeAction(Bind(this, &ActHomeItem::RefreshTextUI));
}

void ActHomeItem::DoHide(bool animate)
{
    RefreshTimeManager::Forget(Bind(this, &ActHomeItem::RefreshTextUI));
    KillTweens(m_CanvasGroup);
    if (!animate) {
        SetActive(false);
        return;
    }
    // Taps are refused while the entry fades; DoShow accepts them again.
    m_CanvasGroup->SetAlpha(1).SetInteractable(false);
    FadeTo(m_CanvasGroup, 0, FadeTime).OnComplete([this] { SetActive(false); });
}

void ActHomeItem::RefreshTextUI()
{
    const ActManager& activity = ActManager::Instance();
    m_LockObj->SetActive(false);
    m_ActText->SetText(activity.GetTimeLeftString());
    // Once the time is out the entry goes either way, and DoHide ends the ticks. The argument only
    // picks a fade or an instant switch.
    if (!activity.InDuration())
        DoHide(!activity.IsShowItem() && IsHomeShown());
}

void ActHomeItem::InitIcon()
{
    // Noted even when the season has no art, so RefreshIcon doesn't try the same season again.
    m_CurSeason = ActManager::Instance().GetSeason();
    if (const ActThemeConfig* art = ActAssetManager::Instance().GetCurActThemeConfig()) {
        m_EffectParent->DestroyChildren();
        Instantiate(art->m_HomeEffectObj, *m_EffectParent, "m_HomeEffectObj").At(EffectPosition);
    }
}

void ActHomeItem::RefreshIcon()
{
    if (m_CurSeason != ActManager::Instance().GetSeason())
        InitIcon();
    DoHide(false);
}

void ActHomeItem::OnClick()
{
    if (SeasonState() == State::Lock) {
        // Names the last level to be won before the unlock: an UnlockLevel of 21 would give 20.
        GameManager::Instance()->ShowMessage(Localize("k_act_lock_tips", ActManager::Const::UnlockLevel - 1));
    } else if (SeasonState() == State::Ing) {
        ActPanel::OpenFromHome();
        AnalyticsManager::Instance().HomeClickActivity();
        ActManager::Instance().SetDialogShowed();
    }
}

} // namespace mahjong
