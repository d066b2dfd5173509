/*
 * Lays out the offer's title, close button, prize and ad button; `OnShow` later fills in the texts
 * and picture that depend on the prop.
 */
#include "game/screens/AdGetItemDialog.h"
#include "game/skin/Skin.h"

namespace mahjong {

void AdGetItemDialog::Build()
{
    Node& body = Skin::AddDialog(*this, {900, 1000});
    m_LabelTitle = Skin::AddTitle(body, "m_LabelTitle");
    m_BtnClose = Skin::AddCloseButton(body);

    Skin::AddRays(body, "rays", {0, 190, 500}, Skin::Palette::Gold);
    // The hint is only a starting picture, replaced through `m_ImgIcon` when the dialog shows.
    const Skin::RewardItem prize = Skin::AddRewardItem(body, "prize", {PropType::Hint, 1}, {0, 180, 300});
    Skin::Bob(prize.root);
    m_ImgIcon = prize.icon;

    m_LabelDesc = Skin::AddLabel(body, "m_LabelDesc", {}, Skin::Body, {0, -100, 700, 190});
    m_BtnGet = Skin::AddButton(body, "m_BtnGet", "k_popup_get_btn", Skin::Green, {0, -310, 560, 160}, "icons/video");
}

} // namespace mahjong
