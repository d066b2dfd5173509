/*
 * Builds the help dialog from three cards of one shape, each with a sentence and a small picture
 * composed of sprites. The goal tile and the chests are set here, while the title and the icon on
 * the podium wait for OnShow.
 */
#include "game/data/DataManager.h"
#include "game/rank/RankItem.h"
#include "game/rank/RankManager.h"
#include "game/rank/RankTipDialog.h"
#include "game/skin/Skin.h"

namespace mahjong {

namespace {

/// A card with one sentence on its right. Returns the room for the picture on its left.
Node& AddStep(Node& body, float y, std::string_view text)
{
    // The card reaches from -390 to 390; the picture has -368 to -88, and the text -65 to 365.
    Node& card = Skin::AddPanel(body, "step", "skin/card", {0, y, 780, 280});
    Skin::AddLabel(card, "text", text, Skin::Body.Aligned(Align::Left), {150, 4, 430, 230});
    return Skin::AddGroup(card, "picture", {-228, 4, 280});
}

} // namespace

void RankTipDialog::Build()
{
    Node& body = Skin::AddDialog(*this, {960, 1400});
    m_LabelTitle = Skin::AddTitle(body, "m_LabelTitle");

    // The cards are 280 high and 300 apart, which leaves gaps of 20.
    Node& tiles = AddStep(body, 400, "k_rank_tip_1");
    const Sprite* goalTile = DataManager::Instance()->GetRankGameIconByID(RankManager::Instance().GetRankCardIconId());
    Skin::AddPicture(tiles, "tile", {}, {-62, 20, 142, 180}).SetSprite(goalTile);
    // Overlaps the first tile by 18, as both are 142 wide and their centres 124 apart.
    Skin::AddPicture(tiles, "tile", {}, {62, -20, 142, 180}).SetSprite(goalTile);

    Node& climb = AddStep(body, 100, "k_rank_tip_2");
    Skin::AddPicture(climb, "podium", "contest/podium", {0, -66, 280});
    m_ImgIcon = Skin::AddPicture(climb, "m_ImgIcon", {}, {0, 42, 140});

    Node& prizes = AddStep(body, -200, "k_rank_tip_3");
    Skin::AddPicture(prizes, "chest", {}, {-72, 36, 130}).SetSprite(RankChestOf(2));
    Skin::AddPicture(prizes, "chest", {}, {72, 36, 130}).SetSprite(RankChestOf(3));
    // Added last, so that the largest chest lies in front of the other two.
    Skin::AddPicture(prizes, "chest", {}, {0, -22, 180}).SetSprite(RankChestOf(1));

    // OnShow listens to the plain Button on this node, so that component is kept.
    m_BtnClose =
        Skin::AddButton(body, "m_BtnClose", "k_rank_tip_close", Skin::Green, {0, -480, 560, 150}).Owner().Get<Button>();
}

} // namespace mahjong
