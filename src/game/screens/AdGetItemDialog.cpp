/*
 * Runs the offer of one prop for an ad. The game's time is locked while the offer stands.
 * Accepting it goes through `AdShortDialog`, which records the prop as owed when the ad pays and
 * calls `Grant` once the ad has closed. `Grant` then pays the prop, unlocks the time and takes the
 * dialog away.
 */
#include "game/screens/AdGetItemDialog.h"

#include "engine/text/Localization.h"
#include "foundation/timing/TimeManager.h"
#include "foundation/widgets/ButtonTouchEffect.h"
#include "game/data/PendingRewards.h"
#include "game/level/GameController.h"
#include "game/reporting/AnalyticsManager.h"
#include "game/screens/AdShortDialog.h"
#include "game/skin/Rewards.h"

namespace mahjong {

void AdGetItemDialog::OnShow(const PanelParams& params)
{
    m_PropType = params.Get<PropType>(0);
    AnalyticsManager::Instance().FreeItemActiveLogEvent(true, m_PropType);
    // Both ways out undo this lock: `CloseSelfUI` when the player declines, and `Grant` after a
    // paid ad.
    GameController::Instance()->SetTimeIsLock(true);
    m_BtnClose->AddListener(Bind(this, &AdGetItemDialog::CloseSelfUI));
    m_BtnGet->AddListener(Bind(this, &AdGetItemDialog::OnGetBtn));

    const bool isHint = m_PropType == PropType::Hint;
    m_ImgIcon->SetSprite(Skin::PropSprite(m_PropType));
    m_LabelTitle->SetText(Localize(isHint ? "k_popup_get_hint" : "k_popup_get_shuffle"));
    m_LabelDesc->SetText(Localize(isHint ? "k_popup_get_boosters_hint" : "k_popup_get_boosters_shuffle"));
}

void AdGetItemDialog::OnGetBtn()
{
    AnalyticsManager::Instance().ItemAdClickLogEvent(m_PropType);
    AdShortDialog::OfferReward(
        Format("ad_reward_{0}", LowerCaseName(m_PropType)),
        [prop = m_PropType, dialog = Ref(this)] { Grant(prop, dialog); },
        [prop = m_PropType] { PendingRewards::Earn(GameMode::None, RewardOf(prop)); });
}

std::vector<RewardInfo> AdGetItemDialog::RewardOf(PropType prop)
{
    return {{prop, RewardInfo::GetVideoPropRewardNum(prop)}};
}

/// The prop is owed for the ad whether or not the dialog is still there, and from the moment the ad pays for it.
void AdGetItemDialog::Grant(PropType prop, Ref<AdGetItemDialog> dialog)
{
    GameController& game = *GameController::Instance();
    // This comes before the check on the dialog, so the prop is paid even when there is no dialog
    // left to close.
    PendingRewards::Pay(GameMode::None, RewardOf(prop));
    AnalyticsManager::Instance().AdGetItemLogEvent(LowerCaseName(prop), 1, 1, game.LevelID());
    game.RefreshPropCount();
    if (!dialog)
        return;

    game.SetTimeIsLock(false);
    dialog->m_BtnGet->SetInteractable(false);
    // The base class's close is enough here, because the time was unlocked above. The dialog is
    // tested again since it may go during the 0.2 seconds, and the prop bounces either way.
    TimeManager::Instance().WaitForAction(0.2s, [prop, dialog] {
        if (dialog)
            dialog->UIBase::CloseSelfUI();
        GameController::Instance()->BounceItem(prop);
    });
}

void AdGetItemDialog::CloseSelfUI()
{
    UIBase::CloseSelfUI();
    GameController::Instance()->SetTimeIsLock(false);
}

void AdGetItemDialog::OnClosing()
{
    AnalyticsManager::Instance().FreeItemActiveLogEvent(false, m_PropType);
}

} // namespace mahjong
