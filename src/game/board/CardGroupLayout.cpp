/*
 * Builds the nodes that a board needs besides its tiles: the layers, the two special guides and
 * the tutorial's overlay up front, and the blocked tip, the score and the match effect when they
 * are asked for. Build makes the layers first, because each special guide takes its mask's place
 * in the drawing order from the shadow root of a layer. The guides and the overlay are built
 * inactive, so they stay hidden until other code switches them on.
 */
#include "game/board/CardGroup.h"

#include "engine/effects/Animator.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "game/skin/Skin.h"

namespace mahjong {
namespace {

using namespace Skin;

/// Flashes where the two tiles touch.
ParticleSettings Flash(Color color, float across)
{
    // One sprite is emitted. It grows from half of `across` to 1.1 times it while it fades out,
    // all within 0.3 seconds.
    return {.sprite = Resources::LoadSprite("effects/glow"),
            .burst = 1,
            .life = 0.3f,
            .size = across,
            .colors = {color},
            .sizeOverLife = {0.5f, 1, 1.1f},
            .alphaOverLife = {0.9f, 0.6f, 0}};
}

/// Pieces that are thrown up from the pair and fall.
ParticleSettings Debris(std::string_view sprite, int count, Spread size, std::vector<Color> colors = {})
{
    // The directions span the upper half circle and 10 degrees below level on either side, so some
    // pieces leave almost flat. The strong pull downwards then bends every path into a fall. Alpha
    // holds at 1 for most of the life and drops only at its end.
    return {.sprite = Resources::LoadSprite(sprite),
            .burst = count,
            .box = {200, 160},
            .direction = {-10, 190},
            .life = {0.6f, 1.0f},
            .speed = {550, 1400},
            .size = size,
            .rotation = {0, 360},
            .spin = {-420, 420},
            .colors = std::move(colors),
            .gravity = {0, -2300},
            .drag = 1.6f,
            .sizeOverLife = {1, 1, 0.6f},
            .alphaOverLife = {1, 1, 1, 0}};
}

/// A hand whose fingertip keeps tapping the tile above and to the left of its place.
Node& AddTappingHand(Node& parent, std::string name)
{
    // Measured from the root's own position, so whoever places the root places the tap 70 to the
    // left of it and 128 above.
    constexpr Vec2 Fingertip{-70, 128};
    Node& root = parent.AddChild(std::move(name));
    const Ref<Image> ripple = AddPicture(root, "ripple", "effects/ring", {Fingertip.x, Fingertip.y, 190});
    const Ref<Node> hand = AddPicture(root, "hand", "board/hand", {Fingertip.x, Fingertip.y}).Owner();
    // The pivot lies at the fingertip in the picture, so the tilt and the scaling turn about the
    // tip, and the hand's anchored position is the point it touches.
    hand->SetPivot({0.355f, 0.95f}).SetRotation(18);
    // The clip first resets the hand and the ripple, so each start looks the same. The hand takes
    // 0.35 seconds to come down; only then does the ripple appear and spread for 0.5 seconds,
    // while the hand takes 0.6 to rise. One tap thus lasts 0.95 seconds.
    root.Add<Animator>().SetDefaultClip([=](Sequence clip) {
        const Vec2 raised = Fingertip + Vec2(20, -44);
        hand->SetAnchoredPosition(raised).SetScale(1);
        ripple->SetColor(Color::Hex(0xffae00, 0)).SetScale(0.2f);
        clip.Append(AnchorMoveTo(hand, Fingertip, 0.35s).SetEase(Ease::InOutSine))
            .Join(ScaleTo(hand, 0.88f, 0.35s))
            .AppendCallback([ripple] { ripple->SetAlpha(1).SetScale(0.2f); })
            .Append(ScaleTo(ripple, 1, 0.5s))
            .Join(ValueTo(ripple, 1, 0, 0.5s, [ripple](float alpha) { ripple->SetAlpha(alpha); }).SetEase(Ease::InQuad))
            .Join(AnchorMoveTo(hand, raised, 0.6s).SetEase(Ease::InOutSine))
            .Join(ScaleTo(hand, 1, 0.6s))
            .SetLoops(Forever);
    });
    return root;
}

} // namespace

void CardGroup::Build()
{
    constexpr int UsualLayerCount = 6;
    // Layers count from 0, so the last of six is layer 5.
    LayerAt(UsualLayerCount - 1);
    BuildSpecialGuide(m_FlowerGuide, "m_CtnFour", "k_guide_flowers");
    BuildSpecialGuide(m_SeasonGuide, "m_CtnSix", "k_guide_seasons");
    BuildTutorial();
}

void CardGroup::BuildTutorial()
{
    // Added after the layers and the masks, so it comes behind them in sibling order and is drawn
    // over them.
    Node& overlay = Owner().AddChild("m_GuideCard").SetActive(false);
    m_GuideCard = overlay;
    m_GuideLabelRoot = AddBubble(overlay, "m_GuideLabelRoot", {0, 330, 830, 220});
    m_LabelGuide = AddLabel(*m_GuideLabelRoot, "m_LabelGuide", {}, Body, {0, 4, 770, 170});
    m_GuideEffectObj = AddTappingHand(overlay, "m_GuideEffectObj").SetActive(false);
}

void CardGroup::BuildSpecialGuide(SpecialGuide& guide, const std::string& name, std::string_view textKey)
{
    // The shade goes just under the guided tiles' layer, and is large enough for any screen at any zoom.
    constexpr float ShadeSize = 20'000;
    // The first point's layer stands for all the points, so the list must not be empty.
    Node& mask = AddGroup(Owner(), name + "Mask", {0, 0, ShadeSize, ShadeSize}).SetActive(false);
    mask.Add<Image>(Color::Black().WithAlpha(0.6f));
    guide.mask = mask.SetSiblingIndex(GetShadowGroupRoot(guide.points.front().layer).SiblingIndex());

    Node& tips = Owner().AddChild(name + "Tips").SetActive(false);
    AddLabel(Bob(AddBubble(tips, "bubble", {0, 125, 800, 150}), 8), "text", textKey, Body.Sized(48), {0, 4, 730, 100});
    guide.tips = tips;
}

Node& CardGroup::BuildCoverTips()
{
    return AddPill(Owner(), "m_CoverTips", "icons/lock", "k_game_tip_blocked", {0, 0, 300, 84}).plate;
}

Node& CardGroup::BuildScoreTips(int score)
{
    Node& tip = AddGroup(Owner(), "m_ScoreTips", {0, 0, 560, 160});
    AddLabel(tip, "text", "+" + std::to_string(score), LightNumber.Sized(116));
    return tip;
}

Node& CardGroup::BuildMatchEffect(MatchEffect effect, Vec2 position)
{
    Node& root = Owner().AddChild("MatchEffect").SetLocalPosition(position);
    const auto emit = [&root](ParticleSettings settings) { root.AddChild().Add<ParticleSystem>(std::move(settings)); };
    const bool isPlain = effect == MatchEffect::Plain;
    const Color light = isPlain ? Palette::Cream : Palette::Sunlight;

    // Flash, burst and 14 shards belong to every effect. A combo adds 12 stars and 10 petals, 36
    // pieces in all; a rank adds 20 coins, 34 in all.
    emit(Flash(light, isPlain ? 560 : 820));
    AddBurst(root, "burst", {0, 0, isPlain ? 560.0f : 800.0f}, Color::Hex(0xffc83c));
    emit(Debris("effects/shard", 14, {36, 72}));
    if (effect == MatchEffect::Combo) {
        emit(Debris("effects/star", 12, {54, 96}, {Color::Hex(0xffc21a), Color::Hex(0xff8a1e)}));
        emit(Debris("effects/petal", 10, {48, 76}));
    } else if (effect == MatchEffect::Rank) {
        emit(Debris("effects/coin", 20, {50, 84}));
    }
    return root;
}

} // namespace mahjong
