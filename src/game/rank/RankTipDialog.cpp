/*
 * Fills in the title and the goal icon that Build leaves empty, and lets the dialog's button close
 * it.
 */
#include "game/rank/RankTipDialog.h"

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/rank/RankItem.h"
#include "game/rank/RankManager.h"

namespace mahjong {

void RankTipDialog::OnShow(const PanelParams&)
{
    m_ImgIcon->SetSprite(RankGoalIcon());
    m_BtnClose->Clicked.Add(Bind(this, &RankTipDialog::CloseSelfUI));
    m_LabelTitle->SetText(RankManager::Instance().GetRankName());
}

} // namespace mahjong
