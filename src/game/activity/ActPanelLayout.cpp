#include "game/activity/ActPanel.h"

#include "foundation/widgets/CircularScrollRect.h"
#include "foundation/widgets/TextGradient.h"
#include "game/activity/ActLevelItem.h"
#include "game/skin/Skin.h"

#include <algorithm>

namespace mahjong {

using namespace Skin;

namespace {

constexpr float HeaderHeight = 440;
constexpr float FooterHeight = 230;

/// Keeps the picture at the head of the screen in its proportions, as long as it then ends near the header's foot.
class Panorama : public Component {
public:
    void OnUpdate() override
    {
        constexpr float Proportion = 560.0f / 1080;
        constexpr float Tallest = 750;
        constexpr float Foot = HeaderHeight + 40;
        const float height = std::min(Owner().Size().x * Proportion, Tallest);
        if (height != Owner().SizeDelta().y)
            Owner().DockTop(height, Foot - height);
    }
};

} // namespace

void ActPanel::Build()
{
    Node& page = AddPage(*this, {});
    m_Bg = Owner().Find("background")->Get<Image>();
    m_Picture = AddBackdrop(m_Bg->Owner(), "m_Picture", {});
    m_Picture->Owner().Add<Panorama>().OnUpdate();

    BuildList(page);
    BuildHeader(page);
    m_PlayBtn = AddButton(page, "m_PlayBtn", {}, Green, {Anchor::Bottom, 0, FooterHeight / 2, 600, 165});
    m_PlayText = CaptionOf(*m_PlayBtn);
    m_ClickMask = AddGroup(Owner(), "m_ClickMask").Add<HitArea>().Owner();
}

void ActPanel::BuildHeader(Node& page)
{
    constexpr float Y = -100;
    m_TitleBg = AddGroup(page, "m_TitleBg", {Anchor::Top, 0, Y, 640, 150}).Add<Image>();
    m_TitleDec = AddPicture(page, "m_TitleDec", {}, {Anchor::Top, 0, Y, 760, 170});
    m_TitleText = AddLabel(page, "m_TitleText", {}, LightHeading.Sized(58).Colored(Color::White()),
                           {Anchor::Top, 0, Y + 4, 480, 80});
    m_TitleGradient = m_TitleText->Owner().Add<TextGradient>();
    m_TimeText = AddPill(page, "time", "icons/clock", {}, {Anchor::Top, 0, Y - 112, 330, 72}).label;
    m_CloseBtn = AddRoundButton(page, "m_CloseBtn", "icons/back", Green, {Anchor::TopLeft, 85, Y});
    m_CollectBtn = AddRoundButton(page, "m_CollectBtn", "icons/trophy", Green, {Anchor::TopRight, -85, Y});
}

void ActPanel::BuildList(Node& page)
{
    constexpr float Rim = 14;
    // A row's path reaches into the row above, so the list goes on out of sight to have the next row down ready.
    constexpr float Overhang = 150;

    Node& frame = page.AddChild("m_ContentBg").SetAnchors(Anchor::Bottom, Anchor::Top);
    frame.SetSizeDelta({ActLevelItem::Size.x + 2 * Rim, -HeaderHeight - FooterHeight});
    frame.SetAnchoredPosition({0, (FooterHeight - HeaderHeight) / 2});
    m_ContentBg = frame.Add<Image>();
    Node& window = frame.AddChild("window").Stretch(Insets::All(Rim));
    window.Add<ClipRect>();

    Node& view = window.AddChild("m_List").Stretch({.bottom = -Overhang});
    m_List = view.Add<CircularScrollRect>();
    m_List->m_CellGameObject = TemplateOf<ActLevelItem>();
    m_List->Top = 60;
    m_List->Bottom = Overhang + 30;
    // Higher rows are drawn last, so that a level lies on top of the way that leads to it.
    m_List->m_SetSiblingIndex = true;
    m_List->m_SiblingReversal = true;
}

} // namespace mahjong
