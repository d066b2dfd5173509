/*
 * Assembles read-outs, marks and scrolling containers from the panels, pictures and labels of the
 * kit. Each function adds one named node to its parent, hangs the working component on it and
 * returns the part that callers go on to change. Several sizes are worked out once from the parent
 * or from the given place, so the parent needs its final size before the call.
 */
#include "game/skin/Widgets.h"

#include "engine/effects/Animator.h"
#include "engine/ui/Layout.h"

#include <algorithm>

namespace mahjong::Skin {

namespace {

constexpr Insets ScrollPadding{.bottom = 16, .top = 16};

// Shared by the list and the grid, which differ only in the layout that they add to the content.
// The fitter makes the content as high as that layout needs, which gives the view something to
// scroll.
ScrollView& AddScrollView(Node& parent, std::string name, const Place& place)
{
    ScrollView& view = AddGroup(parent, std::move(name), place).Add<ScrollView>();
    view.Content().Add<ContentSizeFitter>(Fit::Height);
    return view;
}

} // namespace

Image& AddRedDot(Node& parent, std::string name, const Place& place)
{
    Image& dot = AddPicture(parent, std::move(name), "skin/red_dot", place);
    const Ref<Image> halo = AddPicture(dot.Owner(), "effect", "effects/ring", {0, 1, dot.Owner().Size().x});
    halo->Owner().Add<Animator>().SetDefaultClip([halo](Sequence clip) {
        // A finished beat leaves the halo wide and transparent, so the clip starts by restoring
        // its colour and scale. One beat takes 1.7 s: 0.8 s of growing and fading together, then
        // 0.9 s of rest.
        halo->SetColor(Color::Hex(0xff6a50)).SetScale(0.9f);
        clip.Append(ScaleTo(halo, 1.9f, 0.8s)).Join(FadeTo(halo, 0, 0.8s)).AppendInterval(0.9s).SetLoops(Forever);
    });
    return dot;
}

Badge AddBadge(Node& parent, std::string name, std::string_view text, const Place& place, std::string_view sprite)
{
    Node& plate = AddPanel(parent, std::move(name), sprite, place.OrSized({72, 72}));
    // The width runs from the text outwards: the label fits its text, the layout adds 25 on both
    // sides, and the plate fits the sum. A label 30 wide gives a plate of 80.
    plate.Add<HorizontalLayout>().SetPadding({.left = 25, .bottom = 4, .right = 25});
    plate.Add<ContentSizeFitter>(Fit::Width);
    Text& label =
        AddLabel(plate, "count", text, LightNumber.Sized(40).Colored(Palette::Cream)).SetWrap(false).SetBestFit({});
    label.Owner().Add<ContentSizeFitter>(Fit::Width);
    return {plate, label};
}

Badge AddPill(Node& parent, std::string name, std::string_view icon, std::string_view text, const Place& place)
{
    Place box = place.OrSized({320, 72});
    // A place may give a width and no height; the height then falls back to 72 by itself.
    box.size.y = place.size.y > 0 ? place.size.y : 72;
    Node& plate = AddPanel(parent, std::move(name), "skin/pill", box);
    // A pill 72 high gets lettering of 38.9. Below about 67 the share would drop under
    // `SmallestText`, which then takes over.
    const TextStyle style = LightBody.Sized(std::max(box.size.y * 0.54f, SmallestText)).Outlined(Color::Clear());
    return {plate, AddIconLabel(plate, "face", icon, text, style, {0, 0, box.size.x - 36, box.size.y * 0.8f})};
}

Slider& AddProgressBar(Node& parent, std::string name, const Place& place, std::string_view fill)
{
    constexpr Vec2 Usual{640, 60};
    constexpr float Rim = 8;
    Place box = place.OrSized(Usual);
    box.size.y = place.size.y > 0 ? place.size.y : Usual.y;
    // The rim and the sliced borders shrink or grow with the height: a bar 30 high has a scale of
    // 0.5 and a rim of 4.
    const float scale = box.size.y / Usual.y;

    Node& track = AddPicture(parent, std::move(name), "skin/bar_track", box).SetBorderScale(scale).Owner();
    // The fill lives in an inset well, so that even a full bar leaves the track's rim showing.
    Node& well = track.AddChild("well").Stretch(Insets::All(Rim * scale));
    Node& bar = AddPanel(well, "fill", fill);
    bar.Get<Image>()->SetBorderScale(scale);
    return track.Add<Slider>().SetFill(bar);
}

InputField& AddInputBox(Node& parent, std::string name, std::string_view placeholder, const Place& place)
{
    Node& box = AddPanel(parent, std::move(name), "skin/input", place.OrSized({680, 120}));
    // The hint and the typed text share one line, 36 short of the box on either side, so typing
    // starts where the hint stood.
    const Place line{0, 0, box.Size().x - 72, 76};
    const TextStyle style = Body.Sized(50).Aligned(Align::Left);
    Text& hint = AddLabel(box, "placeholder", placeholder, style.Sized(44).Colored(Palette::Faded), line);
    Text& typed = AddLabel(box, "text", {}, style.Colored(Palette::Ink), line).SetBestFit({});
    return box.Add<InputField>().SetLabel(typed).SetPlaceholder(hint.Owner());
}

ScrollView& AddScrollList(Node& parent, std::string name, const Place& place, float spacing)
{
    ScrollView& view = AddScrollView(parent, std::move(name), place);
    view.Content().Add<VerticalLayout>(spacing).SetPadding(ScrollPadding);
    return view;
}

ScrollView& AddScrollGrid(Node& parent, std::string name, const Place& place, Vec2 cellSize, Vec2 spacing)
{
    ScrollView& view = AddScrollView(parent, std::move(name), place);
    view.Content().Add<GridLayout>(cellSize, spacing).SetPadding(ScrollPadding);
    return view;
}

Image& AddPortrait(Node& parent, std::string name, const Place& place)
{
    constexpr float FrameScale = 1.08f;
    Image& picture = AddPicture(parent, std::move(name), "heads/head_0", place);
    AddPicture(picture.Owner(), "frame", "skin/head_frame", {0, 0, picture.Owner().Size().x * FrameScale});
    return picture;
}

Image& AddSelection(Node& parent, std::string name)
{
    // Negative insets push the frame 16 beyond the parent on every side: a parent 200 wide gets a
    // frame of 232.
    Node& frame = AddPanel(parent, std::move(name), "skin/selection").Stretch(Insets::All(-16));
    AddPicture(frame, "tick", "icons/check", {Anchor::BottomRight, -30, 34, 88});
    return *frame.Get<Image>();
}

Node& AddLockCover(Node& parent, std::string name)
{
    Node& cover = AddPanel(parent, std::move(name), "skin/rounded");
    cover.Get<Image>()->SetColor(Palette::Shade.WithAlpha(0.55f));
    // Half the parent's width, within limits: 200 gives 100, while 100 gives 64 and 300 gives 120.
    AddPicture(cover, "lock", "icons/lock", {0, 0, std::clamp(parent.Size().x * 0.5f, 64.0f, 120.0f)});
    return cover;
}

} // namespace mahjong::Skin
