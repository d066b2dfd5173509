/*
 * Builds the things that are tapped out of the pictures and labels of `Basics`. The look comes
 * first, and `MakeButton` then makes the finished node react, because it measures the node to
 * widen its touch area. Colours go through one table, `Paints`, which gives both the sprite name
 * and the lettering, so a button and its caption change together in `SetButtonColor`.
 */
#include "game/skin/Buttons.h"

#include "engine/effects/Animator.h"
#include "engine/resources/Resources.h"

#include <algorithm>
#include <array>

namespace mahjong::Skin {

namespace {

struct Paint {
    std::string_view name; ///< The end of its sprites' names.
    Color text;
    Color outline;
};

/// In the order of `ButtonColor`.
constexpr std::array<Paint, 6> Paints{{
    {"green", Palette::Cream, Color::Hex(0x0a4020)},
    {"gold", Color::Hex(0x55280a), Color::Clear()},
    {"red", Palette::Cream, Color::Hex(0x560c0a)},
    {"wood", Palette::Cream, Palette::Shade},
    {"paper", Palette::Wood, Color::Clear()},
    {"disabled", Color::Hex(0xf0ece2), Color::Hex(0x35322d)},
}};

/// A raised button's face lies this share of its height above its centre.
constexpr float FaceLift = 0.055f;

// For example, "button" with `Gold` gives "skin/button_gold".
std::string SpriteOf(std::string_view shape, ButtonColor color)
{
    return "skin/" + std::string(shape) + '_' + std::string(Paints[std::size_t(color)].name);
}

ButtonTouchEffect& MakeTouchButton(Node& node)
{
    MakeButton(node);
    return node.Add<ButtonTouchEffect>();
}

Image& AddSwitchLook(Node& parent, const std::string& state, float knobX)
{
    Image& track = AddPicture(parent, state, "skin/switch_" + state);
    const Ref<Node> knob = AddPicture(track.Owner(), "knob", "skin/switch_knob", {knobX, -1}).Owner();
    // The clip puts the knob back in the middle and slides it to its own end, so showing either
    // look plays the last half of a flick: 0 to 48 for on, 0 to -48 for off.
    knob->Add<Animator>().SetDefaultClip([knob, knobX](Sequence clip) {
        knob->SetAnchoredPosition({0, -1});
        clip.Append(AnchorMoveXTo(knob, knobX, 0.12s));
    });
    return track;
}

} // namespace

// The size of 58 suits a button 150 high; `AddButton` scales it for other heights.
TextStyle CaptionStyle(ButtonColor color)
{
    const Paint& paint = Paints[std::size_t(color)];
    return {Font::Heavy, 58, paint.text, paint.outline};
}

ButtonTouchEffect& AddButton(Node& parent, std::string name, std::string_view caption, ButtonColor color,
                             const Place& place, std::string_view icon)
{
    constexpr Vec2 Usual{520, 150};
    Place box = place;
    // Fills in the height before `OrSized` can derive it from the width, so a narrow button stays
    // as high as the rest: a width of 300 gives 300 x 150, not 300 x 87.
    box.size.y = box.size.y > 0 ? box.size.y : Usual.y;
    Image& face = AddPicture(parent, std::move(name), SpriteOf("button", color), box.OrSized(Usual));
    const Vec2 size = face.Owner().Size();
    // Border, lettering and margins shrink or grow with the height, up to that of a button 195
    // high. At a height of 75 the scale is 0.5, which leaves the caption 34 less than the button's
    // width and 42 of height.
    const float scale = std::min(size.y / Usual.y, 1.3f);
    face.SetBorderScale(scale);

    const TextStyle style = CaptionStyle(color);
    AddIconLabel(face.Owner(), "face", icon, caption, style.Sized(std::max(style.size * scale, SmallestText)),
                 {0, size.y * FaceLift, size.x - 68 * scale, 84 * scale});
    return MakeTouchButton(face.Owner());
}

void SetButtonColor(const Component& button, ButtonColor color)
{
    button.Owner().Get<Image>()->SetSprite(Resources::LoadSprite(SpriteOf("button", color)));
    Text& caption = CaptionOf(button);
    // `ApplyStyle` sets the font size too, so the current one is passed back in; otherwise a
    // scaled button would jump to the size of a full one.
    ApplyStyle(caption, CaptionStyle(color).Sized(caption.FontSize()));
}

ButtonTouchEffect& AddRoundButton(Node& parent, std::string name, std::string_view icon, ButtonColor color,
                                  const Place& place, std::string_view caption)
{
    Node& disc = AddPicture(parent, std::move(name), SpriteOf("round", color), place.OrSized({130, 130})).Owner();
    const float across = disc.Size().x;
    // Has to be a direct child called "icon", which is where `IconOf` looks before it turns to a
    // row. On a disc 130 across it is 85.8 wide and sits 3.25 above the centre.
    AddPicture(disc, "icon", icon, {0, across * 0.025f, across * 0.66f, across * 0.66f});
    // The caption may be wider than the disc, by 55 on either side, and hangs over its lower edge.
    if (!caption.empty())
        AddIconLabel(disc, "foot", {}, caption, LightNote, {Anchor::Bottom, 0, -10, across + 110, 48});
    return MakeTouchButton(disc);
}

ButtonTouchEffect& AddPictureButton(Node& parent, std::string name, std::string_view sprite, const Place& place)
{
    // Without a sprite the node is a bare group, so a place without a width makes it fill its
    // parent.
    return MakeTouchButton(sprite.empty() ? AddGroup(parent, std::move(name), place)
                                          : AddPicture(parent, std::move(name), sprite, place).Owner());
}

ButtonTouchEffect& AddCloseButton(Node& dialog)
{
    return AddPictureButton(dialog, "m_BtnClose", "skin/close", {Anchor::TopRight, -42, -42});
}

Button& MakeButton(Node& node)
{
    // Must come before the padding, which is set on the node's `Graphic`.
    MakeHittable(node);
    // Pads each axis by half of what it lacks: a node 20 too low gets 10 above and 10 below, and
    // one that is large enough gets 0. The size is read once, so give the node its final size
    // before this call.
    node.Get<Graphic>()->SetHitPadding(glm::max((Vec2(SmallestTarget) - node.Size()) * 0.5f, Vec2(0)));
    return node.Add<Button>();
}

Button& AddLink(Node& parent, std::string name, std::string_view caption, const Place& place)
{
    Node& link = AddGroup(parent, std::move(name), place.OrSized({340, 60}));
    Text& label = AddIconLabel(link, "face", {}, caption, Note.Colored(Palette::Jade), {});
    // Hangs from the label rather than the link, so that it follows the width that `IconRow` gives
    // the words.
    label.Owner().AddChild("underline").DockBottom(3).Add<Image>(Palette::Jade.WithAlpha(0.6f));
    return MakeButton(link);
}

Switch AddSwitch(Node& parent, std::string name, const Place& place)
{
    constexpr float Travel = 48;
    ButtonTouchEffect& button = AddPictureButton(parent, std::move(name), {}, place.OrSized({184, 88}));
    // Both looks are built up front, and `off` is hidden to leave the switch on.
    Image& off = AddSwitchLook(button.Owner(), "off", -Travel);
    off.SetActive(false);
    return {button, AddSwitchLook(button.Owner(), "on", Travel), off};
}

Tab AddTab(Node& parent, std::string name, std::string_view caption, const Place& place)
{
    Node& tab = AddGroup(parent, std::move(name), place.OrSized({360, 120}));
    const Place words{0, 1, tab.Size().x - 48, 70};
    Node& on = AddPanel(tab, "on", "skin/tab_on");
    AddLabel(tab, "caption", caption, CaptionStyle(Green).Sized(46), words);
    // Added last so that it lies over both `on` and the first caption, and therefore brings a
    // caption of its own. A change of wording has to reach both labels.
    Node& off = AddPanel(tab, "off", "skin/tab_off");
    AddLabel(off, "caption", caption, CaptionStyle(Paper).Sized(46).Colored(Palette::Faded), words);
    return {MakeButton(tab), *on.Get<Image>(), *off.Get<Image>()};
}

} // namespace mahjong::Skin
