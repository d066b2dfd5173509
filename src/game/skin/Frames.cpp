/*
 * Lays out the outer parts of a screen: dialogs, stages, pages and the ribbons, bars and bubbles
 * on them. `AddDialog`, `AddStage` and `AddPage` set the panel's `UiType` and `m_Content` and
 * return the content node, to which the caller adds the rest. Later parts lie over earlier ones,
 * so dims, backdrops and frames are added first.
 */
#include "game/skin/Frames.h"

#include "engine/ui/SafeArea.h"

#include <algorithm>

namespace mahjong::Skin {

namespace {

constexpr float RibbonHeight = 170;
/// A celebration covers nearly everything, and black would make it gloomy.
constexpr Color StageFelt = Color::Hex(0x082e21, 0.94f);

Node& AddDimmedContent(UIBase& panel, Vec2 size, float darkness, PanelShowType showType)
{
    // Goes in before the content so that it lies behind it.
    AddDim(panel.Owner(), "dim", darkness);
    panel.UiType = UIType::Dailog;
    panel.ShowType = showType;
    panel.m_Content = panel.Owner().AddChild("m_Content").SetSize(size);
    return *panel.m_Content;
}

} // namespace

Node& AddDialog(UIBase& panel, Vec2 size, std::string_view title)
{
    Node& content = AddDimmedContent(panel, size, 0.7f, PanelShowType::Largen);
    AddPanel(content, "frame", "skin/dialog");
    // An empty title adds no ribbon, so there is none for `RibbonOf` to find.
    if (!title.empty())
        AddTitle(content, "title", title);
    return content;
}

Node& AddStage(UIBase& panel)
{
    Node& content = AddDimmedContent(panel, {1080, 1920}, 1, PanelShowType::Fade);
    // Replaces the dim's colour along with its alpha, so the darkness of 1 passed above doesn't
    // last: the felt's 0.94 counts.
    panel.Owner().Find("dim")->Get<Image>()->SetColor(StageFelt);
    return content;
}

Node& AddPage(UIBase& panel, std::string_view background)
{
    // Belongs to the panel itself, outside the safe area, so the picture reaches the screen's
    // edges while the content keeps clear of them.
    AddBackdrop(panel.Owner(), "background", background).SetHitTarget(true);
    Node& safeArea = AddGroup(panel.Owner(), "safe_area");
    safeArea.Add<SafeArea>();
    panel.UiType = UIType::UI;
    panel.m_Content = AddGroup(safeArea, "m_Content");
    return *panel.m_Content;
}

Image& AddDim(Node& parent, std::string name, float alpha)
{
    // As a hit target it catches taps that miss the content, which would otherwise reach what lies
    // below.
    return AddGroup(parent, std::move(name)).Add<Image>(Color::Hex(0x0c0805, alpha)).SetHitTarget(true);
}

Text& AddRibbon(Node& parent, std::string name, std::string_view title, const Place& place)
{
    constexpr float TailWidth = 112;
    const float width = place.size.x > 0 ? place.size.x : 760;
    // The node is called "ribbon" for `RibbonOf` to find, and the caller's name goes to the label.
    // A height in `place` is ignored.
    Node& ribbon =
        AddPanel(parent, "ribbon", "skin/ribbon", {place.anchor, place.offset.x, place.offset.y, width, RibbonHeight});
    const TextStyle style = LightHeading.Sized(60).Outlined(Color::Hex(0x4a0a08));
    // Keeps the words off both tails: a ribbon 760 wide leaves them 536.
    return AddLabel(ribbon, std::move(name), title, style, {0, 16, width - 2 * TailWidth, 84});
}

Text& AddTitle(Node& dialog, std::string name, std::string_view title)
{
    constexpr float RoomForClose = 100;
    // Leaves 100 free on each side: a dialog 900 wide gets a ribbon of 700, and from 980 on it
    // stays at 780. The dialog must be wider than 200, or `AddRibbon` falls back to 760.
    const float width = std::min(dialog.Size().x - 2 * RoomForClose, 780.0f);
    return AddRibbon(dialog, std::move(name), title, {Anchor::Top, 0, -36, width});
}

const Node* RibbonOf(const UIBase& panel)
{
    return panel.Owner().FindDescendant("ribbon");
}

Node& AddTopBar(Node& page, std::string_view title)
{
    constexpr float ShadowHeight = 20;
    constexpr float TallestNotch = 300;
    Node& bar = page.AddChild("top_bar").DockTop(TopBarHeight);
    // Continues the bar's colour upwards behind a notch, overlapping the bar by 1 so that no gap
    // shows between them.
    bar.AddChild("above").DockTop(TallestNotch, 1 - TallestNotch).Add<Image>(Color::Hex(0x3d2212));
    // Reaches 20 below the bar to make room for the shadow, which thus doesn't count towards
    // `TopBarHeight`.
    AddPanel(bar, "beam", "skin/top_bar").Stretch({.bottom = -ShadowHeight});
    if (!title.empty())
        AddLabel(bar, "title", title, LightHeading, {0, 10, 700, 100});
    return bar;
}

Node& AddBubble(Node& parent, std::string name, const Place& place, Tail tail, float tailX)
{
    Node& bubble = AddPanel(parent, std::move(name), "skin/bubble", place);
    // The tail's root overlaps the bubble's outline, which lies further in at the bottom because of the shadow.
    if (tail == Tail::Down)
        AddPicture(bubble, "tail", "skin/bubble_tail", {Anchor::Bottom, tailX, -1});
    else
        AddPicture(bubble, "tail", "skin/bubble_tail", {Anchor::Top, tailX, 9}).Owner().SetRotation(180);
    return bubble;
}

} // namespace mahjong::Skin
