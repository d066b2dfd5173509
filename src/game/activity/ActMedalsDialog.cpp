/*
 * When shown, fills the scroll list with the rows of collected medals, made to the width of its
 * content, and on closing reports the way back first.
 */
#include "game/activity/ActMedalsDialog.h"

#include "foundation/widgets/ButtonTouchEffect.h"
#include "game/activity/ActSeasonTrophyItem.h"
#include "game/reporting/AnalyticsManager.h"

namespace mahjong {

void ActMedalsDialog::OnShow(const PanelParams&)
{
    m_CloseBtn->AddListener(Bind(this, &ActMedalsDialog::CloseSelfUI));
    m_ItemList = ActSeasonTrophyItem::AddCollected(*m_ItemParent, m_ItemParent->Size().x);
}

void ActMedalsDialog::CloseSelfUI()
{
    AnalyticsManager::Instance().ActivityTrophyBack();
    UIBase::CloseSelfUI();
}

} // namespace mahjong
