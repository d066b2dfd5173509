/*
 * Builds the result dialog around a well that is high enough for seven rows with their spacing;
 * the title and the time stay empty until OnShow.
 */
#include "foundation/widgets/CircularScrollRect.h"
#include "game/rank/RankItem.h"
#include "game/rank/RankResultDialog.h"
#include "game/skin/Skin.h"

namespace mahjong {

void RankResultDialog::Build()
{
    constexpr float Spacing = 6;
    constexpr float ListHeight = 7 * (RankSmallItem::Size.y + Spacing);

    Node& body = Skin::AddDialog(*this, {1000, 1580});
    m_LabelTitle = Skin::AddTitle(body, "m_LabelTitle");
    m_LabelTime = Skin::AddPill(body, "m_LabelTime", "icons/clock", {}, {0, 612, 340, 80}).label;

    Node& well = Skin::AddPanel(body, "well", "skin/inset", {0, 40, RankSmallItem::Size.x + 32, ListHeight + 28});
    Node& list = Skin::AddGroup(well, "m_ScrollRect", {0, 0, RankSmallItem::Size.x, ListHeight});
    m_ScrollRect = list.Add<ScrollView>();
    m_ListRect = list.Add<CircularScrollRect>();
    m_ListRect->m_CellGameObject = TemplateOf<RankSmallItem>();
    m_ListRect->m_Spacing = Spacing;
    // A child of the well and not of the list, so that it does not scroll along, and added after
    // the list to lie over it.
    m_SelfItem = Instantiate<RankSmallItem>(well, "m_SelfItem");

    m_BtnNext = Skin::AddButton(body, "m_BtnNext", "k_continue", Skin::Green, {0, -590, 560, 150});
    // Added last and outside the body, so that it lies over the button too.
    m_ImgMask = Skin::AddGroup(Owner(), "m_ImgMask").Add<HitArea>().Owner();
}

} // namespace mahjong
