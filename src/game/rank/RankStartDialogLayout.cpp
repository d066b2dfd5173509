/*
 * Builds the announcement, with the goal and the prizes on a poster above the description and the
 * play button.
 */
#include "game/rank/RankItem.h"
#include "game/rank/RankStartDialog.h"
#include "game/skin/Skin.h"

namespace mahjong {

void RankStartDialog::Build()
{
    Node& body = Skin::AddDialog(*this, {940, 1260});
    m_LabelTitle = Skin::AddTitle(body, "m_LabelTitle");
    m_BtnClose = Skin::AddCloseButton(body);

    // The icon, the chests and the time are its children, so they are placed relative to it and
    // move with it.
    Node& poster = Skin::AddPicture(body, "poster", "contest/poster", {0, 230}).Owner();
    // The sprite comes in OnShow, so the size is fixed here.
    m_ImgIcon = Skin::AddPicture(poster, "m_ImgIcon", {}, {0, 26, 250});
    Skin::Bob(m_ImgIcon->Owner(), 7);
    Skin::AddPicture(poster, "chest", {}, {-262, -120, 190}).SetSprite(RankChestOf(2));
    Skin::AddPicture(poster, "chest", {}, {262, -120, 190}).SetSprite(RankChestOf(1));
    Skin::AddSparkles(poster, "sparkles", {0, 20, 640, 380});
    m_LabelTime = Skin::AddPill(poster, "m_LabelTime", "icons/clock", {}, {Anchor::Bottom, 0, 2, 340, 80}).label;

    Skin::AddLabel(body, "m_LabelDesc", "k_rank_start_desc", Skin::Body, {0, -195, 760, 190});
    m_BtnPlay = Skin::AddButton(body, "m_BtnPlay", {}, Skin::Green, {0, -410, 560, 150});
    // Kept because OnShow chooses between two captions.
    m_LabelPlay = Skin::CaptionOf(*m_BtnPlay);
}

} // namespace mahjong
