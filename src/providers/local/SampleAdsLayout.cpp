/*
 * Builds the node trees of the sample banner, the full-screen ads and the debugging page, on
 * canvases laid out for 1080 by 1920 units. Small helpers add a box, paint it or write in it, and
 * return what they made so that calls can be chained. SampleCover::Create makes the frame that all
 * covers share and sets m_Content, which the other building methods then fill. For a rewarded ad
 * BuildAd and BuildCountdown both have to run before the countdown starts, because it uses nodes
 * from each.
 */
#include "engine/resources/Resources.h"
#include "engine/scene/Canvas.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SafeArea.h"
#include "providers/local/SampleAds.h"

namespace mahjong {
namespace {

/// Above all of the game, below the testers' overlays.
constexpr int BannerOrder = 20000;
constexpr int CoverOrder = 21000; // Over the testers' tools, which open the mediation service's own screens.

constexpr Color Night = Color::Hex(0x0d2f24);
constexpr Color Wood = Color::Hex(0x4a2c1a);
constexpr Color Faded = Color::Hex(0x654a2c);
constexpr Color Lacquer = Color::Hex(0xa01f18);
constexpr Color Cream = Color::Hex(0xfffaea);
constexpr Color Gold = Color::Hex(0xd9a441);

// The picture is the name of a sprite, while the headline and the slogan are keys that go through
// Localize before they are shown.
struct Sample {
    std::string_view picture;
    std::string_view headline;
    std::string_view slogan;
};

// SetSample and BuildAd use their number as an index without a check, so it must be from 0 to
// SampleAdCount - 1.
constexpr Sample Samples[SampleAdCount] = {
    {"sample_ads/tea", "k_sample_ad_tea", "k_sample_ad_tea_slogan"},
    {"sample_ads/lantern", "k_sample_ad_lantern", "k_sample_ad_lantern_slogan"},
    {"sample_ads/koi", "k_sample_ad_koi", "k_sample_ad_koi_slogan"},
};

// The offset leads from the anchor to the centre of the box, with y upwards. A box 100 high at {0,
// -100} from the top covers 50 to 150 units below that edge.
Node& AddBox(Node& parent, std::string name, Vec2 offset, Vec2 size, Vec2 anchor = Anchor::Center)
{
    return parent.AddChild(std::move(name)).At(anchor, offset).SetSize(size);
}

Image& Paint(Node& node, std::string_view sprite, Color color = Color::White())
{
    return node.Add<Image>(Resources::LoadSprite(sprite), color);
}

Text& Write(Node& node, std::string text, Font font, float size, Color color)
{
    constexpr float Smallest = 36;
    // The size asked for is the largest one: a long translation shrinks to fit its box, but not
    // below 36. Text written at 36 has no such room, so its box must be wide enough.
    return node.Add<Text>(std::move(text), size, color).SetFont(font).SetBestFit(Smallest);
}

Node& AddCanvas(std::string name, int order)
{
    Node& root = Node::CreateRoot(std::move(name));
    // The canvas outlives a change of scene, so it stays until its node is destroyed.
    root.KeepAcrossScenes();
    root.Add<Canvas>(Vec2(1080, 1920), order);
    return root;
}

Node& AddSafeArea(Node& root)
{
    Node& area = root.AddChild("safe_area").Stretch();
    area.Add<SafeArea>();
    return area;
}

/// The mark that every sample bears.
void AddSampleTag(Node& parent, Vec2 anchor, Vec2 offset)
{
    Node& tag = AddBox(parent, "tag", offset, {240, 64}, anchor);
    Paint(tag, "skin/rounded", Gold);
    Write(tag.AddChild("caption").Stretch(), Localize("k_sample_ad"), Font::Heavy, 36, Color::Hex(0x2a1509));
}

// Turns an existing node into a button and returns that node. The image has to be a hit target for
// the button to receive clicks.
Node& AddButton(Node& node, std::string_view sprite, Action onClick)
{
    Paint(node, sprite).SetHitTarget(true);
    node.Add<Button>().Clicked.Add(std::move(onClick));
    return node;
}

} // namespace

SampleBanner& SampleBanner::Create()
{
    Node& root = AddCanvas("SampleBanner", BannerOrder);
    SampleBanner& banner = root.Add<SampleBanner>();
    Node& band = AddSafeArea(root).AddChild("m_Background").DockBottom(Height);
    banner.m_Background = band.Add<Image>(Color::Clear());

    // The band is 150 high and the card 134, set 4 below the middle, which leaves 12 units above
    // it and 4 below.
    Node& card = AddBox(band, "card", {0, -4}, {1040, 134});
    Paint(card, "skin/card").SetHitTarget(true);
    banner.m_Picture = AddBox(card, "m_Picture", {84, 3}, {108, 108}, Anchor::Left).Add<Image>();
    banner.m_Headline = Write(AddBox(card, "m_Headline", {-58, 27}, {600, 56}), {}, Font::Heavy, 42, Lacquer);
    banner.m_Slogan = Write(AddBox(card, "m_Slogan", {-58, -22}, {600, 50}), {}, Font::Body, 36, Wood);
    banner.m_Headline->SetAlign(Align::Left);
    banner.m_Slogan->SetAlign(Align::Left);
    // The tag covers 770 to 1010 of the card's 1040 units, and the headline ends at 762, so
    // neither can grow towards the other without a new layout.
    AddSampleTag(card, Anchor::Right, {-150, 3});
    root.SetActive(false);
    return banner;
}

void SampleBanner::SetSample(int sample)
{
    m_Picture->SetSprite(Resources::LoadSprite(Samples[sample].picture));
    m_Headline->SetText(Localize(Samples[sample].headline));
    m_Slogan->SetText(Localize(Samples[sample].slogan));
}

SampleCover& SampleCover::Create(std::string name, bool isAd, Action onClosed)
{
    Node& root = AddCanvas(std::move(name), CoverOrder);
    // An ad holds the game while it is shown, and its own countdown has to go on meanwhile.
    root.RunWhileHeld();
    // The backdrop fills the whole canvas, not just the safe area, and takes the taps that would
    // otherwise reach the game.
    root.AddChild("backdrop").Stretch().Add<Image>(Night).SetHitTarget(true);
    SampleCover& cover = root.Add<SampleCover>(isAd);
    cover.m_OnClosed = std::move(onClosed);
    cover.m_Content = AddSafeArea(root);
    return cover;
}

// The button is there from the start, even in a rewarded ad, where closing before the countdown
// ends forgoes the reward.
void SampleCover::AddCloseButton()
{
    AddButton(AddBox(*m_Content, "m_BtnAdClose", {-100, -100}, {130, 130}, Anchor::TopRight), "skin/close",
              Bind(this, &SampleCover::Close));
}

void SampleCover::BuildAd(int sample)
{
    // Larger than the canvas, so that the edges of the glow stay out of sight.
    Paint(AddBox(*m_Content, "glow", {0, 120}, {2000, 2400}), "effects/glow", Color::Hex(0x2f8a62, 0.7f));
    AddSampleTag(*m_Content, Anchor::TopLeft, {160, -100});
    AddCloseButton();

    // The poster reaches 580 units up and down from its centre, and its parts are placed from
    // there: the picture from 500 to -100, the headline from -135 to -245, the slogan from -250 to
    // -320. Moving one means checking its neighbours.
    Node& poster = AddBox(*m_Content, "poster", {0, 150}, {920, 1160});
    Paint(poster, "skin/dialog");
    Paint(AddBox(poster, "picture", {0, 200}, {600, 600}), Samples[sample].picture);
    Write(AddBox(poster, "headline", {0, -190}, {760, 110}), Localize(Samples[sample].headline), Font::Title, 76,
          Lacquer);
    Write(AddBox(poster, "slogan", {0, -285}, {760, 70}), Localize(Samples[sample].slogan), Font::Body, 48, Wood);
    Paint(AddBox(poster, "divider", {0, -360}, {640, 32}), "skin/divider");
    Write(AddBox(poster, "note", {0, -435}, {760, 60}), Localize("k_sample_ad_note"), Font::Body, 36, Faded);

    // Spans -595 to -745, the same place as the bar and the warning of BuildCountdown. CountDown
    // shows one or the other, never both.
    m_BtnAdContinue = AddButton(AddBox(*m_Content, "m_BtnAdContinue", {0, -670}, {560, 150}), "skin/button_green",
                                Bind(this, &SampleCover::Close));
    Write(AddBox(*m_BtnAdContinue, "caption", {0, 8}, {480, 84}), Localize("k_sample_ad_continue"), Font::Heavy, 58,
          Cream)
        .SetOutline(Color::Hex(0x0a4020), 4);
}

void SampleCover::BuildCountdown()
{
    // The status stands outside m_Countdown because it stays when the bar goes, to say that the
    // reward is earned.
    m_Status = Write(AddBox(*m_Content, "m_Status", {0, -515}, {900, 80}), {}, Font::Heavy, 56, Cream);
    m_Countdown = m_Content->AddChild("m_Countdown").Stretch();
    Node& track = AddBox(*m_Countdown, "track", {0, -620}, {720, 56});
    Paint(track, "skin/bar_track");
    // CountDown fills this from 0 to 1; the inset of 6 keeps the track visible around it.
    m_Progress = Paint(track.AddChild("m_Progress").Stretch(Insets::All(6)), "skin/bar_fill_gold");
    Write(AddBox(*m_Countdown, "warning", {0, -710}, {900, 60}), Localize("k_sample_ad_warning"), Font::Body, 40,
          Cream);
}

SampleCover& SampleCover::ShowPage(std::string_view title, const std::vector<Section>& sections)
{
    constexpr float Width = 980, LineHeight = 54, HeadingHeight = 72, Padding = 30, Gap = 24;
    SampleCover& cover = Create("MediationDebugger", false, {});
    Node& page = *cover.m_Content;
    Write(AddBox(page, "title", {0, -100}, {720, 100}, Anchor::Top), std::string(title), Font::Title, 64, Cream);
    cover.AddCloseButton();

    float top = 200;
    for (const Section& section : sections) {
        // A section with three lines is 60 + 72 + 162 = 294 high, so after the first card, at 200,
        // the next one starts at 200 + 294 + 24 = 518.
        const float height = 2 * Padding + HeadingHeight + LineHeight * float(section.lines.size());
        Node& card = AddBox(page, "section", {0, -top - height / 2}, {Width, height}, Anchor::Top);
        Paint(card, "skin/card");
        float used = Padding;
        // Rows stack downwards, and `used` is the lower edge of the newest one. The heading brings
        // it to 102 and is centred at 36 - 102 = -66, so it covers 30 to 102; the first line
        // follows from 102 to 156.
        const auto addRow = [&](float rowHeight) -> Node& {
            used += rowHeight;
            return AddBox(card, "row", {0, rowHeight / 2 - used}, {Width - 3 * Padding, rowHeight}, Anchor::Top);
        };
        Write(addRow(HeadingHeight), section.heading, Font::Heavy, 48, Lacquer).SetAlign(Align::Left);
        // Rich text is off so that a fact containing markup characters is shown as it is.
        for (const std::string& line : section.lines)
            Write(addRow(LineHeight), line, Font::Body, 38, Wood).SetAlign(Align::Left).SetRichText(false);
        top += height + Gap;
    }
    return cover;
}

} // namespace mahjong
