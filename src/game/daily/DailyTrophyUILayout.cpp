/*
 * Builds the trophy wall's page and the empty rows for its daily tab. The page has a strip with
 * two tabs, and both lists take the same place below it, so only one may be active at a time. The
 * row items get their fixed sizes here and their texts and trophies later, in Init.
 */
#include "game/daily/DailyTrophyUI.h"

#include "engine/ui/Layout.h"
#include "game/daily/MonthTrophy.h"
#include "game/daily/TrophyItems.h"
#include "game/skin/Skin.h"

namespace mahjong {

using namespace Skin;

namespace {

constexpr float WallWidth = 1000;
constexpr float TabsY = -TopBarHeight - 90;
// The tab strip is 144 high and centred 90 below the top bar, so it ends at 162; the lists start 8
// lower.
constexpr float ListTop = TopBarHeight + 170;
constexpr float RowGap = 12;

} // namespace

void DailyTrophyUI::Build()
{
    Node& page = AddPage(*this, "background1/background");
    UiType = UIType::Dailog;
    ShowType = PanelShowType::Fade;

    AddPanel(page, "tabs", "skin/inset_dark", {Anchor::Top, 0, TabsY, WallWidth, 144});
    // At 244 either side and 480 wide, the tabs leave a gap of 8 between them.
    m_Daily = BuildTab(page, "Daily", "m_ListContent", "k_trophy_daily", -244);
    m_Journey = BuildTab(page, "Journey", "m_ListJourney", "k_trophy_journey", 244);

    // Hangs on the medals' list, so it vanishes with that tab. The tab must therefore be built
    // first.
    m_NoMedalsNote =
        AddPanel(m_Journey.list->Owner(), "m_NoMedalsNote", "calendar/shelf", {Anchor::Top, 0, -231, WallWidth, 430});
    AddLabel(*m_NoMedalsNote, "note", "k_trophy_no_medals", Body, {0, 50, 700, 200});

    m_BtnBack =
        AddRoundButton(AddTopBar(page, "k_trophy_title"), "m_BtnBack", "icons/back", Green, {Anchor::Left, 95, 8});
}

DailyTrophyUI::Tab DailyTrophyUI::BuildTab(Node& page, const std::string& name, const char* listName,
                                           const char* caption, float x)
{
    Tab tab;
    tab.button = AddPictureButton(page, "m_Btn" + name, {}, {Anchor::Top, x, TabsY, 480, 120});
    Node& face = tab.button->Owner();
    tab.imageOn = AddPanel(face, "m_Img" + name + "On", "skin/tab_on").Get<Image>();
    tab.imageOff =
        AddPanel(face, "m_Img" + name + "Off", "skin/rounded").Get<Image>()->SetColor(Color::White().WithAlpha(0.05f));
    tab.label = AddLabel(face, "m_Label" + name, caption, {Font::Heavy, 50, Palette::Cream, Palette::Shade}, {0, 2});

    tab.list = AddScrollList(page, listName, {}, RowGap);
    // Stretches with the page: the height is the page's less ListTop, and moving the centre down
    // by half of that leaves the whole gap at the top.
    tab.list->Owner()
        .SetAnchors(Anchor::Bottom, Anchor::Top)
        .SetSizeDelta({WallWidth, -ListTop})
        .SetAnchoredPosition({0, -ListTop / 2});
    return tab;
}

void TrophyYearItem::Build()
{
    Owner().Add<VerticalLayout>(RowGap);
    // Lets a year grow with the number of its quarters.
    Owner().Add<ContentSizeFitter>(Fit::Height);
    m_CtnTitleRect = AddGroup(Owner(), "m_CtnTitleRect", {0, 0, WallWidth, 150});
    m_LabelYear = AddRibbon(*m_CtnTitleRect, "m_LabelYear", {}, {0, -12, 520});
}

void TrophySeasonItem::Build()
{
    Node& shelf = AddPanel(Owner().SetSize({WallWidth, 440}), "shelf", "calendar/shelf");
    m_Content = AddGroup(shelf, "m_Content");
    // Three months of 310 take 930 of the shelf's 1000.
    m_Content->Add<HorizontalLayout>();
}

void TrophyMonthItem::Build()
{
    m_Trophy = Instantiate<MonthTrophy>(Owner().SetSize({310, 440}), "m_Trophy");
    // Scaled, the trophy is 320 high and stands from 80 to 400 in the 440 of the item, which
    // leaves room for the month's name below.
    m_Trophy->Owner().SetPivot(Anchor::Bottom).At(Anchor::Bottom, {0, 80}).SetScale(0.8f);
    // On the won part and behind its pictures, so only a won trophy glows.
    AddPicture(m_Trophy->WonPart(), "light", "effects/glow", {0, 20, 420})
        .SetColor(Color::Hex(0xffc83a))
        .Owner()
        .SetAsFirstSibling();
    m_LabelMonth = AddLabel(Owner(), "m_LabelMonth", {}, LightBody.Sized(40), {Anchor::Bottom, 0, 45});
}

} // namespace mahjong
