/*
 * Shows the contest's name, goal and time left, and decides what follows each way out. The play
 * button closes the dialog and runs the action, while the close button and the back button run it
 * only if a flow was interrupted. The time is refreshed every second until the dialog closes.
 */
#include "game/rank/RankStartDialog.h"

#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "foundation/widgets/ButtonTouchEffect.h"
#include "game/rank/RankItem.h"
#include "game/rank/RankManager.h"

namespace mahjong {

void RankStartDialog::OnShow(const PanelParams& params)
{
    m_OnCloseAction = params.Find<Action>(0).value_or(Action());
    isGame = params.Find<bool>(1).value_or(false);
    RankManager::Instance().StartDialogShown();
    m_BtnClose->AddListener(Bind(this, &RankStartDialog::OnCloseBtn));
    m_BtnPlay->AddListener(Bind(this, &RankStartDialog::OnPlayBtn));

    m_LabelTitle->SetText(RankManager::Instance().GetRankName());
    m_ImgIcon->SetSprite(RankGoalIcon());
    m_LabelPlay->SetText(Localize(isGame ? "k_continue" : "k_play"));
    RefreshTime();
    // While the contest is locked, the text set above stays as it is.
    if (RankManager::Instance().CheckIsUnlock())
        InvokeRepeating([this] { RefreshTime(); }, 1s, 1s);
}

void RankStartDialog::RefreshTime()
{
    m_LabelTime->SetText(RankManager::Instance().GetTimeLeftString());
}

void RankStartDialog::HandleBackButtonPress()
{
    if (BackIsClick())
        OnCloseBtn();
}

void RankStartDialog::OnPlayBtn()
{
    // Closed first: the action may leave the screen below, which has to be the topmost by then.
    CloseSelfUI();
    m_OnCloseAction();
}

void RankStartDialog::OnCloseBtn()
{
    CloseSelfUI();
    // With no flow to resume, closing drops the action.
    if (isGame)
        m_OnCloseAction();
}

} // namespace mahjong
