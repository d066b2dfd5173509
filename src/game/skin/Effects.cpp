/*
 * Supplies two kinds of decoration: tweens that repeat on a node and particle emitters. The tweens
 * go through `Loop`, which installs a default clip on an `Animator`, while the emitters fill in a
 * `ParticleSettings` and pass it to `Emit`. Sizes, rates and speeds are mostly derived from the
 * node's resolved size, so the node is created before its settings.
 */
#include "game/skin/Effects.h"

#include "engine/effects/Animator.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/resources/Resources.h"

#include <algorithm>

namespace mahjong::Skin {

namespace {

/// Repeats what `cycle` puts in the sequence for as long as the node is shown.
Node& Loop(Node& node, std::function<void(Node&, const Sequence&)> cycle)
{
    // `cycle` runs anew whenever the clip is built, perhaps after the node was hidden halfway
    // through a move. It therefore has to set the starting pose itself, and should end in that
    // pose, or each repeat would show a jump.
    node.Add<Animator>().SetDefaultClip([target = Ref<Node>(node), cycle = std::move(cycle)](Sequence clip) {
        cycle(*target, clip);
        clip.SetLoops(Forever);
    });
    return node;
}

void AddSpinningRays(Node& parent, float across, Color color, float degrees, Seconds period)
{
    Node& rays = AddPicture(parent, "rays", "effects/rays", {0, 0, across}).SetColor(color).Owner();
    Loop(rays, [degrees, period](Node& node, const Sequence& clip) {
        // A whole turn at a steady speed ends where it began, so the repeat can't be seen.
        clip.Append(RotateTo(node.SetRotation(0), degrees, period).SetEase(Ease::Linear));
    });
}

ParticleSettings Particles(std::string_view sprite, Spread life, Spread size)
{
    ParticleSettings settings;
    settings.sprite = Resources::LoadSprite(sprite);
    settings.life = life;
    settings.size = size;
    return settings;
}

Node& Emit(Node& node, ParticleSettings settings)
{
    return node.Add<ParticleSystem>(std::move(settings)).Owner();
}

} // namespace

Node& AddGlow(Node& parent, std::string name, const Place& place, Color color)
{
    Node& glow = AddGroup(parent, std::move(name), place.OrSized({400, 400}));
    Node& light = AddPanel(glow, "light", "effects/glow");
    light.Get<Image>()->SetColor(color);
    // The pulse is on the inner node, which leaves the scale of the returned one free for the
    // caller.
    Pulse(light, 1.15f);
    return glow;
}

Node& AddRays(Node& parent, std::string name, const Place& place, Color color)
{
    Node& root = AddGroup(parent, std::move(name), place.OrSized({900, 900}));
    AddSpinningRays(root, root.Size().x, color, -360, 24s);
    // A smaller, fainter layer turns against the first, at 10 degrees a second to its 15, so the
    // pattern keeps shifting.
    AddSpinningRays(root, root.Size().x * 0.75f, color.WithAlpha(color.a * 0.4f), 360, 36s);
    return root;
}

Node& AddSparkles(Node& parent, std::string name, const Place& place)
{
    Node& node = AddGroup(parent, std::move(name), place.OrSized({300, 300}));
    ParticleSettings sparkles = Particles("effects/spark", {0.7f, 1.2f}, {30, 70});
    // Follows the sum of the sides, not the area: 300 x 300 gives 5 sparkles a second, and twice
    // the width and height gives 10.
    sparkles.rate = (node.Size().x + node.Size().y) / 120;
    sparkles.loop = sparkles.prewarm = true;
    sparkles.box = node.Size();
    sparkles.spin = {-40, 40};
    sparkles.colors = {Palette::Cream, Palette::Sunlight};
    sparkles.sizeOverLife = {0, 1, 0};
    return Emit(node, std::move(sparkles));
}

Node& AddBurst(Node& parent, std::string name, const Place& place, Color color)
{
    Node& node = AddGroup(parent, std::move(name), place.OrSized({500, 500}));
    const float across = node.Size().x;

    // Everything here is scaled to the width. At 500 the ring is 400 across, and the sparks are 30
    // to 60 in size and start at 400 to 1100 units a second.
    ParticleSettings ring = Particles("effects/ring", 0.4f, across * 0.8f);
    ring.burst = 1;
    ring.colors = {color};
    ring.sizeOverLife = {0.15f, 0.65f, 0.9f, 1};
    ring.alphaOverLife = {1, 0.7f, 0};
    // The ring needs a child of its own because the node itself carries the sparks' particle
    // system.
    Emit(node.AddChild("ring"), std::move(ring));

    ParticleSettings sparks = Particles("effects/spark", {0.5f, 0.9f}, {20 + across * 0.02f, 30 + across * 0.06f});
    sparks.burst = 28;
    sparks.drag = 4;
    sparks.speed = {across * 0.8f, across * 2.2f};
    sparks.spin = {-180, 180};
    sparks.colors = {color, color, Palette::Cream};
    sparks.sizeOverLife = {1, 1, 0.2f};
    return Emit(node, std::move(sparks));
}

void PlayBurst(Node& parent, const Place& place, Color color)
{
    // `Get` finds the sparks' system, as that is the one on the returned node. Its particles live
    // at least 0.5 s and the ring 0.4 s, so the ring is over before the node goes.
    AddBurst(parent, "burst", place, color).Get<ParticleSystem>()->Settings().destroyWhenStopped = true;
}

Node& AddConfetti(Node& parent, std::string name)
{
    Node& root = AddGroup(parent, std::move(name));
    for (const float side : {-1.0f, 1.0f}) {
        ParticleSettings paper = Particles("effects/confetti", {2.2f, 3.4f}, {18, 32});
        paper.burst = 60;
        // Both volleys lean inwards: the left one spans 44 to 88 degrees and the right one 92 to
        // 136, where 90 is straight up.
        paper.direction = {90 + side * 24 - 22, 90 + side * 24 + 22};
        paper.speed = {900, 3200};
        paper.drag = 2.2f;
        paper.gravity = {0, -900};
        paper.sway = 26;
        paper.rotation = {0, 360};
        paper.spin = {-420, 420};
        paper.colors = {Palette::Sunlight,    Palette::Cream,       Color::Hex(0xf0503c),
                        Color::Hex(0x4cd07a), Color::Hex(0x58b8f4), Color::Hex(0xff9cba)};
        paper.alphaOverLife = {1, 1, 1, 1, 0};
        Emit(root.AddChild("volley").At({side * 540, -100}), std::move(paper));
    }
    return root;
}

Node& AddDrift(Node& parent, std::string name, std::string_view sprite, const Place& place)
{
    constexpr float Fall = 70; // Units a second.
    Node& area = AddGroup(parent, std::move(name), place);
    // Long enough to fall through half the height: 700 high gives 350 / 70 = 5 s. The limits take
    // hold below a height of 210 and above 1120; in a taller area the sprites fade out before they
    // reach the bottom.
    const float life = std::clamp(area.Size().y / 2 / Fall, 1.5f, 8.0f);
    ParticleSettings drift = Particles(sprite, life, {24, 44});
    // Dividing by the life keeps the number in the air tied to the size of the area alone: 1080 x
    // 700 holds about 16, however long each one lasts.
    drift.rate = (area.Size().x + area.Size().y) / 110 / life;
    drift.loop = drift.prewarm = true;
    drift.box = area.Size() * Vec2(1, 0.5f);
    drift.direction = {255, 275};
    drift.speed = {Fall * 0.7f, Fall * 1.2f};
    drift.sway = 18;
    drift.rotation = {0, 360};
    drift.spin = {-70, 70};
    drift.alphaOverLife = {0, 1, 1, 1, 0};
    // The source covers the upper half of the area, being half as high and raised by a quarter, so
    // what starts at its lower edge still has the other half to fall through.
    Emit(area.AddChild("source").At({0, area.Size().y / 4}), std::move(drift));
    return area;
}

Node& AddTrail(Node& parent, std::string name, Color color)
{
    ParticleSettings trail = Particles("effects/spark", {0.3f, 0.55f}, {28, 64});
    trail.rate = 80;
    // In world space the sparks stay where they were emitted while the parent moves on; otherwise
    // they would travel along with it.
    trail.loop = trail.worldSpace = true;
    trail.radius = {0, 26};
    trail.speed = {10, 70};
    trail.colors = {color, Palette::Cream};
    trail.sizeOverLife = {1, 0.1f};
    return Emit(parent.AddChild(std::move(name)), std::move(trail));
}

Node& Pulse(Node& node, float scale)
{
    // The resting scale is read when `Pulse` is called, so set the node's scale beforehand; a
    // later change is overwritten at the next cycle.
    return Loop(node, [rest = node.Scale(), scale](Node& target, const Sequence& clip) {
        clip.Append(ScaleTo(target.SetScale(rest), rest * scale, 0.8s).SetEase(Ease::InOutSine))
            .Append(ScaleTo(target, rest, 0.8s).SetEase(Ease::InOutSine));
    });
}

Node& Bob(Node& node, float height)
{
    // Likewise remembers the position at the time of the call, so place the node first. One rise
    // and fall takes 2.2 s.
    return Loop(node, [rest = node.AnchoredPosition(), height](Node& target, const Sequence& clip) {
        clip.Append(AnchorMoveYTo(target.SetAnchoredPosition(rest), rest.y + height, 1.1s).SetEase(Ease::InOutSine))
            .Append(AnchorMoveYTo(target, rest.y, 1.1s).SetEase(Ease::InOutSine));
    });
}

Node& Wiggle(Node& node)
{
    return Loop(node, [](Node& target, const Sequence& clip) {
        // Starts from upright, so a tilt that the node had before is lost.
        target.SetRotation(0);
        for (const float degrees : {9.0f, -9.0f, 6.0f, -4.0f, 0.0f})
            clip.Append(RotateTo(target, degrees, 0.09s).SetEase(Ease::InOutSine));
        // Five swings of 0.09 s and this pause make a cycle of 2.25 s.
        clip.AppendInterval(1.8s);
    });
}

} // namespace mahjong::Skin
