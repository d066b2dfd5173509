/// The looks of the medal collection: a medal's flight, a season's shelf, and the dialog of shelves.

#include "engine/ui/Layout.h"
#include "game/activity/ActCollectTrophyPanel.h"
#include "game/activity/ActMedalsDialog.h"
#include "game/activity/ActSeasonTrophyItem.h"
#include "game/skin/Skin.h"

namespace mahjong {

using namespace Skin;

// The dim, rays and sparkles share one CanvasGroup and the medal with its trail has another, so
// that the two can fade apart. The trail starts inactive.
void ActCollectTrophyPanel::Build()
{
    UiType = UIType::UpDailog;
    Node& stage = AddGroup(Owner(), "m_Stage");
    m_Stage = stage.Add<CanvasGroup>();
    AddDim(stage, "dim", 0.7f);
    AddRays(stage, "rays", {0, 60, 1100});
    AddSparkles(stage, "sparkles", {0, 60, 700});

    m_TrophyRect = AddGroup(Owner(), "m_TrophyRect", {0, 60, 100});
    m_CanvasGroup = m_TrophyRect->Add<CanvasGroup>();
    m_TrailEffect = AddTrail(*m_TrophyRect, "m_TrailEffect").SetActive(false);
    m_TrophyIcon = AddPicture(*m_TrophyRect, "m_TrophyIcon", {});
}

void ActSeasonTrophyItem::Build()
{
    Node& shelf = AddPanel(Owner().SetSize({1000, 430}), "shelf", "calendar/shelf");
    m_Title = AddLabel(shelf, "m_Title", {}, LightHeading.Sized(44), {Anchor::Bottom, 0, 45, 700, 60});
    m_HorizontalLayoutGroup = AddGroup(shelf, "m_TrophyItemParent", {0, 40, 900, 290}).Add<HorizontalLayout>();
}

// The layout group places the medals, so the rectangle matters for its size alone: a season's
// three take 756 of the row's 900.
void ActSeasonTrophyItem::AddMedal(const Sprite* picture)
{
    AddPicture(m_HorizontalLayoutGroup->Owner(), "m_TrophyIconObj", {}, {0, 0, 252, 275}).SetSprite(picture);
}

void ActMedalsDialog::Build()
{
    Node& page = AddPage(*this, "background1/background");
    UiType = UIType::Dailog;
    ShowType = PanelShowType::Fade;
    ScrollView& list = AddScrollList(page, "list", {}, 24);
    // Stretched from bottom to top, the list is as high as the page less TopBarHeight. The shift
    // down by half of that takes the whole cut off the top, leaving the bottom edge in place.
    list.Owner().SetAnchors(Anchor::Bottom, Anchor::Top).SetSizeDelta({1000, -TopBarHeight});
    list.Owner().SetAnchoredPosition({0, -TopBarHeight / 2});
    // OnShow puts the shelves here, under the scrolled content, not under the list itself.
    m_ItemParent = list.Content();
    m_CloseBtn =
        AddRoundButton(AddTopBar(page, "k_act_medals"), "m_CloseBtn", "icons/back", Green, {Anchor::Left, 95, 8});
}

} // namespace mahjong
