/*
 * Builds the home screen's nodes from back to front: the backdrop, the two doors, the front layer
 * with ornaments and buttons, and the mask over everything. BuildDoors also defines the "open" and
 * "close" clips that HomePanel triggers, which slide the doors and fade the front layer together.
 * Their lengths are tied to the entry and exit times in HomePanel.cpp. The buttons, labels and
 * lock icons are kept in members, so Build has to run before OnCreate wires them.
 */
#include "engine/effects/Animator.h"
#include "engine/ui/SafeArea.h"
#include "game/activity/ActHomeItem.h"
#include "game/screens/HomePanel.h"
#include "game/skin/Skin.h"

#include <array>

namespace mahjong {

namespace {

constexpr float MedallionY = 60;
constexpr float SideX = 145; ///< From the screen's edge to the middle of a feature's button.
constexpr float UpperRowY = 290;
constexpr float LowerRowY = -230;

/// The two leaves. Each hangs by its inner edge from an anchor that slides from the screen's centre to its side, so
/// they open fully whatever the window's shape.
struct Doors {
    Ref<Node> left;
    Ref<Node> right;

    // Worked back from the left leaf's anchor, so no separate value can drift from what is on
    // screen: x = 0.5 gives 0, shut; x = 0.25 gives 0.5; x = 0 gives 1, fully open.
    float Openness() const { return 1 - 2 * left->AnchorMin().x; }

    void SetOpenness(float openness) const
    {
        left->At({0.5f - openness / 2, 0.5f}, {0, 0});
        right->At({0.5f + openness / 2, 0.5f}, {0, 0});
    }

    // Starts from where the doors are now, so a move that is turned round halfway goes on from
    // there without a jump. The tween holds its own copy of the two references, as this object may
    // be gone before it ends.
    Tween SlideTo(float openness, Seconds time) const
    {
        return ValueTo(left, Openness(), openness, time, [doors = *this](float value) { doors.SetOpenness(value); });
    }
};

// The leaf and its half of the medallion both pivot on the inner edge, so the two halves meet in
// the middle when the doors shut.
Node& AddDoor(Node& parent, const std::string& side, Vec2 innerEdge)
{
    Node& door = Skin::AddPicture(parent, side, "home/door_" + side).Owner().SetPivot(innerEdge);
    Skin::AddPicture(door, "medallion", "home/medallion_" + side, {innerEdge, 0, MedallionY})
        .Owner()
        .SetPivot(innerEdge);
    return door;
}

/// A jade disc with a picture, over a plate with its caption.
struct FeatureButton {
    ButtonTouchEffect& button;
    Image& icon;
    Text& caption;
};

FeatureButton AddFeatureButton(Node& page, std::string name, std::string_view icon, std::string_view caption,
                               const Skin::Place& place)
{
    // The callers give only an anchor and a position; the size of 210 by 240 is filled in here.
    ButtonTouchEffect& button = Skin::AddPictureButton(page, std::move(name), {}, place.OrSized({210, 240}));
    Skin::AddPicture(button.Owner(), "disc", "skin/round_green", {0, 24, 184});
    Image& picture = Skin::AddPicture(button.Owner(), "icon", icon, {0, 32, 136, 136});
    Node& plate = Skin::AddPanel(button.Owner(), "plate", "skin/pill", {0, -80, 210, 62});
    return {button, picture, Skin::AddLabel(plate, "caption", caption, Skin::LightNote, {0, 1, 196})};
}

// Sits at the same corner offset, 66 and 88, as the sign-in button's red dot.
Node& AddPadlock(const ButtonTouchEffect& button, std::string name)
{
    return Skin::AddPicture(button.Owner(), std::move(name), "icons/lock", {66, 88, 76}).Owner();
}

/// One look of the daily puzzle's button.
Node& AddDailyFace(Node& button, std::string name, std::string_view sprite, std::string_view icon,
                   Skin::ButtonColor color)
{
    Node& face = Skin::AddPanel(button, std::move(name), sprite);
    Skin::AddIconLabel(face, "face", icon, "k_home_daily", Skin::CaptionStyle(color).Sized(52), {0, 8, 520, 84});
    return face;
}

} // namespace

void HomePanel::Build()
{
    UiType = UIType::UpUI; // Over the screens that the doors open on.
    m_Bg = Skin::AddBackdrop(Owner(), "m_Bg", "background0/background");
    // Takes the taps that miss a button, so they don't reach a screen lying behind this one.
    m_Bg->SetHitTarget(true);
    BuildDoors(Skin::AddGroup(Owner(), "doors"));

    m_Front = Skin::AddGroup(Owner(), "front");
    // The doors start open, so what hangs before them starts invisible; the "close" clip fades it
    // in.
    SetAlpha(m_Front, 0);
    BuildOrnaments(*m_Front);
    // Only the buttons keep to the safe area. The ornaments hang on the front layer itself and may
    // reach the screen's edges.
    Node& page = Skin::AddGroup(*m_Front, "safe_area").Add<SafeArea>().Owner();
    BuildTopBar(page);
    BuildFeatureButtons(page);
    BuildPlayButtons(page);
    // Added last, so that it lies over every button and can catch the taps while the doors move.
    m_ImgMask = Skin::AddGroup(Owner(), "m_ImgMask").Add<HitArea>().Owner();
}

void HomePanel::BuildDoors(Node& root)
{
    const Doors doors{AddDoor(root, "left", Anchor::Right), AddDoor(root, "right", Anchor::Left)};
    doors.SetOpenness(1);
    m_Animator = root.Add<Animator>();
    // m_Front isn't set until BuildDoors has returned, so the clips capture `this` and read the
    // member when they run. The doors are captured by value, being a local here.
    m_Animator->AddClip("close", [this, doors](Sequence clip) {
        // The fade starts 0.1 s before the doors meet and ends at 1.05 s.
        clip.Append(doors.SlideTo(0, 0.8s).SetEase(Ease::InOutCubic)).Insert(0.7s, FadeTo(m_Front, 1, 0.35s));
    });
    m_Animator->AddClip("open", [this, doors](Sequence clip) {
        // The front layer goes first; the doors set off at 0.35 s, while it is still fading, and
        // stop at 2.15 s.
        clip.Append(FadeTo(m_Front, 0, 0.5s)).Insert(0.35s, doors.SlideTo(1, 1.8s).SetEase(Ease::InOutSine));
    });
}

void HomePanel::BuildOrnaments(Node& page)
{
    Node& medallion = Skin::AddGroup(page, "medallion", {0, MedallionY, 660});
    const Ref<Image> halo = Skin::AddPicture(medallion, "halo", "effects/ring", {0, 0, 760});
    halo->SetColor(Skin::Palette::Cream.WithAlpha(0));
    Skin::AddSparkles(medallion, "sparkles", {0, 0, 520});
    m_HuanAni = medallion.Add<Animator>().SetDefaultClip([halo](Sequence clip) {
        // Each run starts from a known state, even if the last one was cut off in the middle.
        halo->SetAlpha(0).SetScale(1);
        // The ring grows for 2.4 s, brightens in the first 0.5 s and fades from 0.6 s to 2.4 s.
        // With the pause of 1.6 s a round takes 4 s.
        clip.Append(ScaleTo(halo, 1.2f, 2.4s))
            .Join(FadeTo(halo, 0.7f, 0.5s))
            .Insert(0.6s, FadeTo(halo, 0, 1.8s))
            .AppendInterval(1.6s)
            .SetLoops(Forever);
    });

    Node& lanterns = Skin::AddGroup(page, "lanterns");
    const auto hang = [&](float x) -> Ref<Node> {
        // The pivot is at the top edge, so a lantern swings from where it hangs and not about its
        // middle.
        return Skin::AddPicture(lanterns, "lantern", "home/lantern", {Anchor::Top, x, 0}).Owner().SetPivot(Anchor::Top);
    };
    const std::array pair{hang(-410), hang(410)};
    m_LoopAni = lanterns.Add<Animator>().SetDefaultClip([pair](Sequence clip) {
        constexpr float Swing = 3;
        // The lanterns start at opposite ends, -3 and 3, and so always swing against each other.
        // Yoyo plays the 2.2 s back again, which makes a full swing 4.4 s.
        clip.Append(RotateTo(pair[0]->SetRotation(-Swing), Swing, 2.2s).SetEase(Ease::InOutSine))
            .Join(RotateTo(pair[1]->SetRotation(Swing), -Swing, 2.2s).SetEase(Ease::InOutSine))
            .SetLoops(Forever, LoopType::Yoyo);
    });

    Skin::AddPicture(page, "logo", "logo/logo", {0, 590, 640});
    Skin::AddDrift(page, "petals", "home/petal", {0, 200, 1080, 1500});
}

void HomePanel::BuildTopBar(Node& page)
{
    m_BtnSet = Skin::AddRoundButton(page, "m_BtnSet", "icons/settings", Skin::Wood, {Anchor::TopLeft, 95, -95});
    m_BtnGm = Skin::AddRoundButton(page, "m_BtnGm", "icons/wrench", Skin::Red, {Anchor::TopLeft, 245, -95});
    m_BtnTrophy = Skin::AddRoundButton(page, "m_BtnTrophy", "icons/trophy", Skin::Wood, {Anchor::TopRight, -245, -95});
    m_BtnTheme = Skin::AddRoundButton(page, "m_BtnTheme", "icons/theme", Skin::Wood, {Anchor::TopRight, -95, -95});
    m_ImgThemeRedPoint = Skin::AddRedDot(m_BtnTheme->Owner(), "m_ImgThemeRedPoint").Owner();
}

void HomePanel::BuildFeatureButtons(Node& page)
{
    m_BtnSign =
        AddFeatureButton(page, "m_BtnSign", "icons/gift", "k_home_sign", {Anchor::Left, SideX, UpperRowY}).button;
    m_ImgSignRed = Skin::AddRedDot(m_BtnSign->Owner(), "m_ImgSignRed", {66, 88}).Owner();

    m_BtnTask =
        AddFeatureButton(page, "m_BtnTask", "icons/tasks", "k_home_tasks", {Anchor::Left, SideX, LowerRowY}).button;
    m_TaskLock = AddPadlock(*m_BtnTask, "m_TaskLock");

    m_ActHomeItem = Instantiate<ActHomeItem>(page, "m_ActHomeItem");
    m_ActHomeItem->Owner().At(Anchor::Right, {-SideX, UpperRowY});

    // The icon is a first picture and the caption is empty; RefreshRankState sets the contest's
    // goal and the time left.
    const FeatureButton rank =
        AddFeatureButton(page, "m_BtnRank", "rank/icon_0", {}, {Anchor::Right, -SideX, LowerRowY});
    m_BtnRank = rank.button;
    m_ImgRankIcon = rank.icon;
    m_LabelRankTime = rank.caption;
    m_ImgRankLock = AddPadlock(*m_BtnRank, "m_ImgRankLock");
}

void HomePanel::BuildPlayButtons(Node& page)
{
    // The pulse scales this group around the button, so the button's own scale is left alone.
    Node& beat = Skin::Pulse(Skin::AddGroup(page, "beat", {0, -575, 720, 195}), 1.03f);
    m_BtnLevel = Skin::AddButton(beat, "m_BtnLevel", {}, Skin::Green, {0, 0, 720, 195});
    Node& play = m_BtnLevel->Owner();
    const Skin::TextStyle style = Skin::CaptionStyle(Skin::Green).Sized(80);
    m_LabelLevel = Skin::AddLabel(play, "m_LabelLevel", {}, style, {0, 11, 600});
    // Moved right and narrower to make room for the goal: the picture reaches from -313 to -183
    // and this label from -178 to 302.
    m_LabelRankLevel = Skin::AddLabel(play, "m_LabelRankLevel", {}, style, {62, 11, 480});
    m_ImgRank = Skin::AddPicture(play, "m_ImgRank", "rank/icon_0", {-248, 13, 130});

    m_BtnDaily = Skin::AddPictureButton(page, "m_BtnDaily", {}, {0, -785, 600, 150});
    // Both faces fill the same button, and RefreshUI activates one of them according to the
    // player's level.
    m_CtnDailyUnlock =
        AddDailyFace(m_BtnDaily->Owner(), "m_CtnDailyUnlock", "skin/button_gold", "icons/calendar", Skin::Gold);
    m_CtnDailyLock = AddDailyFace(m_BtnDaily->Owner(), "m_CtnDailyLock", "skin/button_wood", "icons/lock", Skin::Wood);
}

} // namespace mahjong
