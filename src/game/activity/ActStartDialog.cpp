/*
 * Fills the season invitation once on creation, then keeps its countdown fresh through the shared
 * tick until it is destroyed.
 */
#include "game/activity/ActStartDialog.h"

#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "foundation/widgets/ButtonTouchEffect.h"
#include "game/activity/ActAssetManager.h"
#include "game/activity/ActManager.h"
#include "game/activity/ActPanel.h"
#include "game/activity/RefreshTimeManager.h"

namespace mahjong {

void ActStartDialog::OnCreate()
{
    m_CloseBtn->AddListener(Bind(this, &ActStartDialog::CloseSelfUI));
    m_PlayBtn->AddListener(Bind(this, &ActStartDialog::OnPlayBtn));
    m_TitleText->SetText(ActManager::Instance().GetActName());
    m_SubText->SetText(Localize("k_act_open", ActManager::Instance().GetActFullName()));
    if (const ActThemeConfig* art = ActAssetManager::Instance().GetCurActThemeConfig())
        m_Icon->SetSprite(art->m_StartIcon);
    // Adding the listener also calls it at once, so the time shows without waiting for the first
    // tick.
    RefreshTimeManager::Instance().AddTimeChangeAction(Bind(this, &ActStartDialog::RefreshTime));
}

void ActStartDialog::OnDestroy()
{
    // Binds the same object and method as in OnCreate, so that the removal can match the listener.
    RefreshTimeManager::Forget(Bind(this, &ActStartDialog::RefreshTime));
}

void ActStartDialog::RefreshTime()
{
    m_TimeText->SetText(ActManager::Instance().GetTimeLeftString());
    // The button is only ever switched off here, and the dialog itself stays open.
    if (!ActManager::Instance().InDuration())
        m_PlayBtn->SetActive(false);
}

void ActStartDialog::OnPlayBtn()
{
    CloseSelfUI();
    // The state is read at the press, so a season that has ended by then just closes the dialog.
    if (ActManager::Instance().GetSaveData().m_State == ActSaveData::State::Ing)
        ActPanel::OpenFromHome();
}

} // namespace mahjong
