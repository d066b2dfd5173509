/*
 * Builds ready-made tweens for nodes by handing `Animate` a start function. That function reads
 * the value as it is when it runs and returns a second function, which writes the value for a
 * progress `t`. Property changes go through `Property`, or through `Axis` when just one coordinate
 * is to move. Fades first pick the object that holds the alpha, and a jump works out its own path.
 * Because the starting value is read late, a tween that waits behind another continues from where
 * that one left the node.
 */
#include "engine/render/Graphic.h"
#include "engine/scene/Canvas.h"
#include "engine/tween/Tween.h"

#include <cmath>

namespace mahjong {
namespace {

/// Tweens a value of a node through its getter and setter.
template <class Value>
Tween Property(const TweenTarget& target, Value (Node::*get)() const, Node& (Node::*set)(Value), Value to,
               Seconds duration)
{
    // The outer lambda reads `from` when it is called, not when the tween is made. The inner one
    // keeps a reference to the node, so it may run only while the node exists.
    return Animate(target, duration, [=](Node& node) {
        return [=, &node, from = (node.*get)()](float t) { (node.*set)(Lerp(from, to, t)); };
    });
}

/// The same for one axis of a pair, leaving the other free for another tween.
Tween Axis(const TweenTarget& target, Vec2 (Node::*get)() const, Node& (Node::*set)(Vec2), int axis, float to,
           Seconds duration)
{
    // The pair is read again at each step and just one coordinate is replaced. Had the whole pair
    // been captured at the start, an x tween and a y tween on the same node would keep undoing
    // each other.
    return Animate(target, duration, [=](Node& node) {
        return [=, &node, from = (node.*get)()[axis]](float t) {
            Vec2 value = (node.*get)();
            value[axis] = Lerp(from, to, t);
            (node.*set)(value);
        };
    });
}

// Indices into a `Vec2`, for `Axis`.
constexpr int X = 0;
constexpr int Y = 1;

/// Calls `use` with what carries the target's alpha.
auto WithFadeable(const TweenTarget& target, auto use)
{
    // A target that stands for a graphic fades by that graphic's own alpha. Any other target,
    // including one without a component, fades by the `CanvasGroup` of its node, which is added if
    // there is none. Both calls of `use` must give a common type, as they are the two branches of
    // one conditional.
    auto* graphic = dynamic_cast<Graphic*>(target.GetComponent());
    return graphic ? use(*graphic) : use(target.GetNode()->GetOrAdd<CanvasGroup>());
}

} // namespace

Tween ValueTo(const TweenTarget& owner, float from, float to, Seconds duration, ProgressFunction set)
{
    // Both ends are given, so nothing is read from the node; the owner is handed to `Animate` just
    // as a target would be.
    return Animate(owner, duration, [=](Node&) { return [=](float t) { set(Lerp(from, to, t)); }; });
}

Tween AnchorMoveTo(const TweenTarget& target, Vec2 position, Seconds duration)
{
    return Property(target, &Node::AnchoredPosition, &Node::SetAnchoredPosition, position, duration);
}

Tween AnchorMoveXTo(const TweenTarget& target, float x, Seconds duration)
{
    return Axis(target, &Node::AnchoredPosition, &Node::SetAnchoredPosition, X, x, duration);
}

Tween AnchorMoveYTo(const TweenTarget& target, float y, Seconds duration)
{
    return Axis(target, &Node::AnchoredPosition, &Node::SetAnchoredPosition, Y, y, duration);
}

Tween LocalMoveTo(const TweenTarget& target, Vec2 position, Seconds duration)
{
    return Property(target, &Node::LocalPosition, &Node::SetLocalPosition, position, duration);
}

Tween LocalMoveXTo(const TweenTarget& target, float x, Seconds duration)
{
    return Axis(target, &Node::LocalPosition, &Node::SetLocalPosition, X, x, duration);
}

Tween LocalMoveYTo(const TweenTarget& target, float y, Seconds duration)
{
    return Axis(target, &Node::LocalPosition, &Node::SetLocalPosition, Y, y, duration);
}

Tween WorldMoveTo(const TweenTarget& target, Vec2 position, Seconds duration)
{
    // Start and end are world coordinates, so a parent that moves in the meantime does not shift
    // the path.
    return Property(target, &Node::WorldPosition, &Node::SetWorldPosition, position, duration);
}

Tween JumpTo(const TweenTarget& target, Vec2 position, float height, int jumps, Seconds duration)
{
    const auto start = [=](Node& node) {
        const Canvas* canvas = node.GetInParents<Canvas>();
        // The height is given in canvas units while the path is in world coordinates, hence the
        // canvas's scale. Without a canvas the height is taken as it is.
        const float pixels = height * (canvas ? canvas->ScaleFactor() : 1);
        return [=, &node, from = node.WorldPosition()](float t) {
            // `hop` is the share of the current jump, and 4 * hop * (1 - hop) is a parabola that
            // is 0 at both ends and 1 in the middle. With 2 jumps, t = 0.25 gives hop 0.5 and the
            // full height, and t = 0.5 gives hop 0, a landing. At t = 1 the remainder is 0 too, so
            // the node ends exactly on `position`.
            const float hop = std::fmod(t * float(jumps), 1.0f);
            node.SetWorldPosition(Lerp(from, position, t) + Vec2(0, 4 * hop * (1 - hop) * pixels));
        };
    };
    // Linear, since an eased progress would make some of the hops quicker than others.
    return Animate(target, duration, start).SetEase(Ease::Linear);
}

Tween ScaleTo(const TweenTarget& target, float scale, Seconds duration)
{
    // A braced pair cannot become a `float`, so this picks the overload below and does not call
    // itself.
    return ScaleTo(target, {scale, scale}, duration);
}

Tween ScaleTo(const TweenTarget& target, Vec2 scale, Seconds duration)
{
    return Property<Vec2>(target, &Node::Scale, &Node::SetScale, scale, duration);
}

Tween ScaleXTo(const TweenTarget& target, float x, Seconds duration)
{
    return Axis(target, &Node::Scale, &Node::SetScale, X, x, duration);
}

Tween ScaleYTo(const TweenTarget& target, float y, Seconds duration)
{
    return Axis(target, &Node::Scale, &Node::SetScale, Y, y, duration);
}

Tween RotateTo(const TweenTarget& target, float degrees, Seconds duration)
{
    // The number of degrees is interpolated as it stands, with no search for the shorter way: from
    // 350 to 10 the node turns back through 340 degrees.
    return Property(target, &Node::Rotation, &Node::SetRotation, degrees, duration);
}

Tween FlipTo(const TweenTarget& target, float degrees, Seconds duration)
{
    return Property(target, &Node::Flip, &Node::SetFlip, degrees, duration);
}

Tween SizeTo(const TweenTarget& target, Vec2 sizeDelta, Seconds duration)
{
    return Property(target, &Node::SizeDelta, &Node::SetSizeDelta, sizeDelta, duration);
}

Tween FadeTo(const TweenTarget& target, float alpha, Seconds duration)
{
    // The alpha's holder is looked up inside the start function, so a `CanvasGroup` is added when
    // the fade begins and not when it is made. The inner lambda names its return type because it
    // yields a different closure for each kind of holder, and `WithFadeable` needs one type for
    // both.
    return Animate(target, duration, [=](Node&) {
        return WithFadeable(target, [alpha](auto& faded) -> ProgressFunction {
            return [=, &faded, from = faded.Alpha()](float t) { faded.SetAlpha(Lerp(from, alpha, t)); };
        });
    });
}

void SetAlpha(const TweenTarget& target, float alpha)
{
    // Takes the same choice of holder as `FadeTo`, so a value set here is the one that a later
    // fade starts from.
    WithFadeable(target, [alpha](auto& faded) { faded.SetAlpha(alpha); });
}

Tween ColorTo(const TweenTarget& target, Color color, Seconds duration)
{
    return Animate(target, duration, [color](Node& node) {
        // The node must carry a `Graphic` by the time the tween starts; unlike a fade, this adds
        // nothing to a node without one.
        const Ref<Graphic> graphic = node.Get<Graphic>();
        return [=, from = graphic->GetColor()](float t) { graphic->SetColor(Lerp(from, color, t)); };
    });
}

} // namespace mahjong
