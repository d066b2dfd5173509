/*
 * Builds the contest page and keeps the parts that are filled later in members. Build adds the
 * podium and the title first, then the board, the scrolling list and the shelf with the player's
 * own row. Most heights derive from two constants, so the podium, the board and the list's top
 * edge move together.
 */
#include "foundation/widgets/CircularScrollRect.h"
#include "game/rank/RankItem.h"
#include "game/rank/RankPanel.h"
#include "game/skin/Skin.h"

namespace mahjong {

namespace {

constexpr float BoardTop = 680;      ///< From the top of the page down to where the podium stands.
constexpr float PinnedRowRoom = 200; ///< Along the bottom of the page.

/// As wide as `width`, and as high as the parent less the two margins.
Node& FillHeight(Node& node, float width, float bottom, float top)
{
    // The offset is half the difference of the margins: 190 at the bottom and 736 at the top give
    // the parent's height less 926, centred 273 below the parent's middle.
    return node.SetAnchors(Anchor::Bottom, Anchor::Top)
        .SetSizeDelta({width, -bottom - top})
        .SetAnchoredPosition({0, (bottom - top) / 2});
}

} // namespace

void RankPanel::Build()
{
    Node& page = Skin::AddPage(*this, "contest/hall");
    BuildPodium(page);
    BuildTitle(page);

    // The negative margin carries the board 300 past the page's lower edge.
    FillHeight(Skin::AddPanel(page, "board", "skin/panel_wood"), 1068, -300, BoardTop - 6);
    m_LabelTime = Skin::AddPill(page, "m_LabelTime", "icons/clock", {}, {Anchor::Top, 0, -BoardTop - 8, 340, 80}).label;

    // Starts 8 below the time label, which ends at 680 + 8 + 40 = 728, and runs on 10 behind the
    // shelf's upper edge.
    Node& list = FillHeight(page.AddChild("m_ListRank"), RankBigItem::Size.x, PinnedRowRoom - 10, BoardTop + 56);
    list.Add<ScrollView>();
    m_ListCircularRect = list.Add<CircularScrollRect>();
    m_ListCircularRect->m_CellGameObject = TemplateOf<RankBigItem>();
    m_ListCircularRect->m_Spacing = 6;
    m_ListCircularRect->Bottom = 16;

    // Its centre lies 50 below the page's edge, so just 200 of its 500 rise into the page.
    Node& shelf = Skin::AddPanel(page, "shelf", "skin/panel_wood", {Anchor::Bottom, 0, PinnedRowRoom - 250, 1068, 500});
    m_SelfRankItem = Instantiate<RankBigItem>(shelf, "m_SelfRankItem");
    m_SelfRankItem->Owner().At(Anchor::Top, {0, -PinnedRowRoom / 2 - 8});
}

void RankPanel::BuildPodium(Node& page)
{
    Node& stage = Skin::AddGroup(page, "podium", {Anchor::Top, 0, -BoardTop, 100});
    Skin::AddRays(stage, "rays", {0, 270, 1150});
    for (const float x : {-455.0f, 455.0f})
        Skin::AddPicture(stage, "lantern", "home/lantern", {x, 400, 200});
    Skin::AddPicture(stage, "steps", "contest/podium", {0, 110});
    m_ImgIcon = Skin::AddPicture(stage, "m_ImgIcon", {}, {0, 108, 112});
    // In order of place, so index 0 is the winner.
    m_PodiumHeads = {Skin::AddPortrait(stage, "first", {0, 306, 172}),
                     Skin::AddPortrait(stage, "second", {-262, 226, 144}),
                     Skin::AddPortrait(stage, "third", {262, 196, 144})};
    Skin::Bob(Skin::AddPicture(stage, "crown", "contest/crown", {0, 428}).Owner(), 5);
    Skin::AddSparkles(stage, "sparkles", {0, 300, 760, 320});
}

void RankPanel::BuildTitle(Node& page)
{
    Node& bar = Skin::AddTopBar(page);
    m_LabelTitle = Skin::AddLabel(bar, "m_LabelTitle", {}, Skin::LightHeading, {0, 10, 700, 100});
    m_BtnBack = Skin::AddRoundButton(bar, "m_BtnBack", "icons/back", Skin::Wood, {Anchor::Left, 95, 8});
    m_BtnTip = Skin::AddRoundButton(bar, "m_BtnTip", "icons/help", Skin::Wood, {Anchor::Right, -95, 8});
}

} // namespace mahjong
