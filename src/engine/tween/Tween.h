/// Tweens: values that move over time, and sequences of them.
///
///     Sequence(*this)                                  // dies with this component's node
///         .Append(ScaleTo(m_BtnNext, 1.2f, 0.2s))
///         .Join(FadeTo(m_BtnNext, 1.0f, 0.1s))
///         .OnComplete([this] { Unlock(); });           // so `this` is safe here
///
/// A tween plays by itself from the next frame on, whether or not its node is active, unless it is put in a sequence.
/// It takes its start value when it starts. It ends silently when its target is destroyed; inside a sequence such a
/// step is skipped and the rest keeps its timing. The classes here are handles: copying or dropping one changes
/// nothing.
#pragma once

#include "core/Callback.h"
#include "core/Math.h"
#include "core/Seconds.h"
#include "engine/scene/Node.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>

namespace mahjong {

class TweenState;

/// A node, given as itself or as any component on it. An empty handle gives a tween that does nothing.
class TweenTarget {
public:
    TweenTarget(Node* node) : m_Node(node) {}
    TweenTarget(Node& node) : m_Node(node) {}
    TweenTarget(Component* component) : m_Node(component ? &component->Owner() : nullptr), m_Component(component) {}
    TweenTarget(Component& component) : TweenTarget(&component) {}
    template <class T>
    TweenTarget(const Ref<T>& ref) : TweenTarget(ref.Get())
    {
    }

    const Ref<Node>& GetNode() const { return m_Node; }
    Component* GetComponent() const { return m_Component.Get(); }

private:
    Ref<Node> m_Node;
    Ref<Component> m_Component;
};

enum class LoopType { Restart, Yoyo };
inline constexpr int Forever = -1;

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : m_State(std::move(state)) {}

    /// `Ease::OutQuad` unless set; a sequence runs evenly unless set.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(Seconds delay) const;
    /// Plays `count` times in all, or `Forever`. Inside a sequence an endless step plays once.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween OnUpdate(Action action) const;
    /// Replaces an earlier one. Does not run for a tween that is killed.
    Tween OnComplete(Action action) const;

    Tween Pause() const;
    Tween Play() const;
    /// With `complete` it first jumps to its end, callbacks and all.
    void Kill(bool complete = false) const;

    bool IsActive() const; ///< Neither completed nor killed.
    bool IsPlaying() const;
    explicit operator bool() const { return IsActive(); }
    Seconds Duration() const; ///< Of one loop.

protected:
    friend class Sequence;

    std::weak_ptr<TweenState> m_State;
};

/// An empty one completes on the next frame.
class Sequence : public Tween {
public:
    /// An empty handle.
    Sequence() = default;
    /// A new sequence that ends when its owner is destroyed or has its tweens killed.
    explicit Sequence(const TweenTarget& owner);

    /// After everything so far.
    Sequence Append(const Tween& step) const;
    /// Together with the step appended last.
    Sequence Join(const Tween& step) const;
    Sequence Insert(Seconds at, const Tween& step) const;
    Sequence AppendInterval(Seconds interval) const;
    Sequence AppendCallback(Action action) const;
    Sequence InsertCallback(Seconds at, Action action) const;

    /// As `Tween`'s, but the chain stays a sequence.
    Sequence SetEase(Ease ease) const { return Tween::SetEase(ease), *this; }
    Sequence SetDelay(Seconds delay) const { return Tween::SetDelay(delay), *this; }
    Sequence SetLoops(int count, LoopType type = LoopType::Restart) const
    {
        return Tween::SetLoops(count, type), *this;
    }
    Sequence OnUpdate(Action action) const { return Tween::OnUpdate(std::move(action)), *this; }
    Sequence OnComplete(Action action) const { return Tween::OnComplete(std::move(action)), *this; }
    Sequence Pause() const { return Tween::Pause(), *this; }
    Sequence Play() const { return Tween::Play(), *this; }
};

/// Kills the tweens of a node and the sequences that it owns, and takes its steps out of other sequences.
void KillTweens(const TweenTarget& target, bool complete = false);

/// The general form. When the tween starts, `start` reads what it needs and returns the function that applies the
/// eased progress. Neither is called once the target is destroyed.
using ProgressFunction = std::function<void(float)>;
Tween Animate(const TweenTarget& target, Seconds duration, std::function<ProgressFunction(Node&)> start);

/// Hands `set` the numbers from `from` to `to`.
Tween ValueTo(const TweenTarget& owner, float from, float to, Seconds duration, ProgressFunction set);

Tween AnchorMoveTo(const TweenTarget& target, Vec2 position, Seconds duration);
Tween AnchorMoveXTo(const TweenTarget& target, float x, Seconds duration);
Tween AnchorMoveYTo(const TweenTarget& target, float y, Seconds duration);
Tween LocalMoveTo(const TweenTarget& target, Vec2 position, Seconds duration);
Tween LocalMoveXTo(const TweenTarget& target, float x, Seconds duration);
Tween LocalMoveYTo(const TweenTarget& target, float y, Seconds duration);
Tween WorldMoveTo(const TweenTarget& target, Vec2 position, Seconds duration);

/// Moves to a world position in arcs that rise `height` canvas units above the straight way, or sag below it.
Tween JumpTo(const TweenTarget& target, Vec2 position, float height, int jumps, Seconds duration);

Tween ScaleTo(const TweenTarget& target, float scale, Seconds duration);
Tween ScaleTo(const TweenTarget& target, Vec2 scale, Seconds duration);
Tween ScaleXTo(const TweenTarget& target, float x, Seconds duration);
Tween ScaleYTo(const TweenTarget& target, float y, Seconds duration);
Tween RotateTo(const TweenTarget& target, float degrees, Seconds duration);
Tween FlipTo(const TweenTarget& target, float degrees, Seconds duration);
Tween SizeTo(const TweenTarget& target, Vec2 sizeDelta, Seconds duration);

/// Given a graphic, fades that graphic alone. Given anything else, fades the node's canvas group, adding one if need
/// be.
Tween FadeTo(const TweenTarget& target, float alpha, Seconds duration);
/// Sets at once what `FadeTo` would fade.
void SetAlpha(const TweenTarget& target, float alpha);
/// Of the node's graphic.
Tween ColorTo(const TweenTarget& target, Color color, Seconds duration);

} // namespace mahjong
