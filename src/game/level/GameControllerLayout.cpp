/*
 * Builds the node tree of the game screen and fills the widget fields that the rest of the
 * controller uses without checking them, so it must run before them. The background and the board
 * hang on the screen itself, while the bars and read-outs sit in the safe area. Those form three
 * containers that are shown and hidden as a whole. Texts and states set here are starting values;
 * `OnStart` and the refresh methods replace them.
 */
#include "game/level/GameController.h"

#include "engine/ui/Layout.h"
#include "engine/ui/SafeArea.h"
#include "game/activity/ActGameTitleUI.h"
#include "game/board/CardController.h"
#include "game/skin/Skin.h"

namespace mahjong {
namespace {

using namespace Skin;

// A fitted board keeps about 235 units clear at the top of the safe area and 350 at its bottom.
constexpr float TopBarDepth = 150;
// The capsules are 72 high and centred here, so they span 158 to 230 below the top: under the bar
// of 150 and within the 235 kept clear.
constexpr float ReadOutY = -194;
constexpr float BannerHeight = 150; ///< Left free for the banner ad.
constexpr float PropSize = 172;
constexpr float PropSpacing = 270;
// The centre is at 150 + 86 = 236, which puts the lower edge of a button right on top of the
// banner's space. With the bar's own offset of 15 the upper edge is at 337, within the 350 kept
// clear.
constexpr float PropY = BannerHeight + PropSize / 2;

// Columns -1, 0 and 1 lie at x = -270, 0 and 270, which leaves 98 between neighbouring buttons.
Place PropPlace(int column)
{
    return {Anchor::Bottom, PropSpacing * static_cast<float>(column), PropY, PropSize};
}

/// The pulsing ring is a child of the dot, so it shows and hides with it.
Node& AddHiddenDot(Node& button, std::string name, std::string effectName)
{
    Node& dot = AddRedDot(button, std::move(name)).Owner();
    // Relies on the ring being the dot's first child.
    dot.Child(0).SetName(std::move(effectName));
    return dot.SetActive(false);
}

/// A caption and a number on a dark capsule.
std::pair<Ref<Text>, Ref<Text>> AddReadOut(Node& row, const std::string& captionName, const std::string& valueName,
                                           float x)
{
    Node& pill = AddPanel(row, valueName + "Plate", "skin/pill", {Anchor::Top, x, ReadOutY, 336, 72});
    pill.Add<HorizontalLayout>(12.0f);
    // Empty for now; `OnStart` puts in the localized caption.
    Text& caption = AddLabel(pill, captionName, {}, LightNote.Outlined(Color::Clear()).Colored(Color::Hex(0xe9cf9a)));
    Text& value = AddLabel(pill, valueName, "0", {Font::Heavy, 44, Color::White()});
    // Each label is as wide as its text and doesn't wrap, so the layout moves the caption and the
    // number as the score gains digits.
    for (Text* label : {&caption, &value})
        label->SetWrap(false).SetBestFit({}).Owner().Add<ContentSizeFitter>(Fit::Width);
    return {caption, value};
}

} // namespace

void GameController::Build()
{
    Node& screen = Owner();
    Node& background = BuildBackground();
    m_Board = screen.AddChild("Board").AddChild("CardController").Add<CardController>();

    Node& safeArea = AddGroup(screen, "safeArea");
    safeArea.Add<SafeArea>();
    Node& readOuts = AddGroup(safeArea, "ReadOuts");
    Node& topBar = AddGroup(safeArea, "TopBar");
    Node& propBar = AddGroup(safeArea, "PropBar", {0, 15});
    // The order must match `PageContainer`, not the order in which the nodes were added:
    // `RefreshGuildUI` and `ShowActTitle` pick containers by those indexes.
    m_SwitchPageCtnLists = {topBar, readOuts, propBar};
    BuildTopBar(topBar);
    BuildReadOuts(readOuts);
    BuildPropBar(propBar);

    // Comes after the bars because two slots are added to them. The combo counter sits between the
    // two read-outs, and the tip at (-270, 322), the upper edge of the Shuffle button. As children
    // of the containers, both are hidden along with them.
    m_Board->Build(
        {.screen = screen,
         .behindBoard = background,
         .safeArea = safeArea,
         .comboCounter = readOuts.AddChild("comboSlot").At(Anchor::Top, {0, ReadOutY}),
         .shuffleTip = propBar.AddChild("tipSlot").At(Anchor::Bottom, {-PropSpacing, PropY + PropSize / 2})});
    m_ActGameTitleUI = Instantiate<ActGameTitleUI>(safeArea, "m_ActGameTitleUI");
}

Node& GameController::BuildBackground()
{
    Node& background = AddGroup(Owner(), "Background");
    // The three pictures start with the set `background0`; `RefreshBackgroundThemeChange` swaps
    // their sprites for those of the chosen theme.
    m_ImgBg = AddBackdrop(background, "m_ImgBg", "background0/background").SetHitTarget(true);
    m_ImgBgCenter = AddPicture(background, "m_ImgBgCenter", "background0/center", {0, 60});
    m_ImgBgKunag = AddPanel(background, "m_ImgBgKunag", "background0/kuang").Stretch(Insets::All(-10)).Get<Image>();
    return background;
}

void GameController::BuildTopBar(Node& bar)
{
    constexpr float Overhang = 240; // reaches behind a notch, and stays attached while the bar slides in
    constexpr float Y = -68;
    // The beam is 150 + 240 + 10 = 400 deep and starts 240 above the safe area, so 160 of it lie
    // below that edge. The overhang must stay larger than the 125 that the bar slides.
    AddPanel(bar, "beam", "skin/top_bar").DockTop(TopBarDepth + Overhang + 10, -Overhang);

    m_BtnHome = AddRoundButton(bar, "m_BtnHome", "icons/home", Green, {Anchor::TopLeft, 80, Y, 120});
    m_ImgHomeRedPoint = AddHiddenDot(m_BtnHome->Owner(), "m_ImgHomeRedPoint", "m_HomeRedPointEffect");
    m_BtnTheme = AddRoundButton(bar, "m_BtnTheme", "icons/theme", Green, {Anchor::TopRight, -215, Y, 120});
    m_ImgThemeRedPoint = AddHiddenDot(m_BtnTheme->Owner(), "m_ImgThemeRedPoint", "m_RedPointEffect");
    m_BtnSet = AddRoundButton(bar, "m_BtnSet", "icons/settings", Green, {Anchor::TopRight, -80, Y, 120});

    m_LevelPlaque = AddPanel(bar, "LevelPlaque", "skin/inset_dark", {Anchor::Top, 0, Y, 490, 100});
    m_LabelLevel = AddIconLabel(*m_LevelPlaque, "title", "icons/flame", {}, LightHeading.Sized(58), {0, 2, 450, 76});
    m_LabelLevel->Owner().SetName("m_LabelLevel");
    // The hard mark is the flame icon of the level label itself, so `RefreshLevelTitle` can switch
    // it without touching the text.
    m_ImgHard = IconOf(*m_LabelLevel).Owner().SetName("m_ImgHard");
}

void GameController::BuildReadOuts(Node& row)
{
    std::tie(m_InsScore, m_LabelScore) = AddReadOut(row, "m_InsScore", "m_LabelScore", -346);
    std::tie(m_InsMatch, m_LabelMatches) = AddReadOut(row, "m_InsMatch", "m_LabelMatches", 346);
}

void GameController::BuildPropBar(Node& bar)
{
    // Both props get the same set of widgets, and the name given here goes into the node names, as
    // in `m_BtnShuffle` and `m_LabelShuffleCount`.
    const auto addProp = [&bar](const std::string& name, std::string_view icon, int column) {
        ButtonTouchEffect& button = AddRoundButton(bar, "m_Btn" + name, icon, Wood, PropPlace(column));
        IconOf(button).SetScale(1.25f);
        const Badge count = AddBadge(button.Owner(), "m_" + name + "NumMark", "0");
        count.label.Owner().SetName("m_Label" + name + "Count");
        Node& add =
            AddPanel(button.Owner(), "m_" + name + "AddMark", "skin/badge_green", {Anchor::TopRight, -16, -16, 72});
        AddPicture(add, "plus", "icons/plus", {0, 2, 46});
        // In the field order of `PropWidgets`. The "+" and the number plate both go into node
        // references, so swapping them would compile and show each in place of the other.
        return PropWidgets{button, add, count.plate, count.label};
    };
    // `WidgetsOf` indexes this by the value of `PropType`, so Shuffle has to stay first and Hint
    // second, wherever their columns are.
    m_Props = {addProp("Shuffle", "icons/prop_shuffle", -1), addProp("Hint", "icons/prop_hint", 0)};

    // The button has no picture of its own: it carries two looks, of which `RefreshUndoState`
    // shows one.
    m_BtnUndo = AddPictureButton(bar, "m_BtnUndo", {}, PropPlace(1));
    const auto addUndoLook = [this](std::string name, std::string_view disc, float iconAlpha) -> Node& {
        Node& look = AddPanel(m_BtnUndo->Owner(), std::move(name), disc);
        AddPicture(look, "icon", "icons/undo", {0, 4, PropSize * 0.62f}).SetAlpha(iconAlpha);
        return look;
    };
    // Starts hidden, so a new screen shows undo as unavailable until the state is refreshed.
    m_ImgUndoOn = addUndoLook("m_ImgUndoOn", "skin/round_wood", 1).SetActive(false);
    m_ImgUndoOff = addUndoLook("m_ImgUndoOff", "skin/round_disabled", 0.55f);
}

} // namespace mahjong
