/// What lies behind a tween handle. Only the tween code itself includes this.
#pragma once

#include "engine/tween/Tween.h"

#include <optional>
#include <vector>

namespace mahjong {

/// A timeline that can be put at any time, forwards or back: loops and eased sequences both come down to that.
class TweenState {
public:
    TweenState(Ref<Node> target, Ease ease) : target(std::move(target)), ease(ease) {}
    virtual ~TweenState() = default;

    /// Puts it at a time counted from before its delay.
    void Seek(Seconds time);
    void Advance(Seconds delta) { Seek(m_Time + delta); }
    void Kill(bool complete);
    virtual void KillStepsOf(const Node&) {}

    bool IsLive() const;
    bool HasStarted() const { return m_HasStarted; }
    Seconds TotalDuration() const { return delay + duration * std::max(loops, 1); }

    Ref<Node> target;
    Ease ease;
    Seconds duration{0}; ///< Of one loop.
    Seconds delay{0};
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Action onUpdate;
    Action onComplete;
    bool isPaused = false;
    bool isStep = false;     ///< A sequence plays it, not the runner.
    bool isComplete = false; ///< A step's is taken back when its sequence rewinds.

protected:
    /// Shows the state at an eased share of one loop.
    virtual void Show(float progress) = 0;

private:
    void ShowInLoop(int loop, double share);

    Seconds m_Time{0};
    int m_Loop = 0;
    bool m_HasStarted = false;
    bool m_IsKilled = false;
};

class ValueState final : public TweenState {
public:
    ValueState(Ref<Node> target, std::function<ProgressFunction(Node&)> start);

private:
    void Show(float progress) override;

    std::function<ProgressFunction(Node&)> m_Start;
    ProgressFunction m_Apply;
};

class SequenceState final : public TweenState {
public:
    explicit SequenceState(Ref<Node> owner) : TweenState(std::move(owner), Ease::Linear) {}

    void Insert(Seconds at, std::shared_ptr<TweenState> step);
    void KillStepsOf(const Node& node) override;

    Seconds lastAppendedAt{0};

private:
    struct Step {
        Seconds at;
        std::shared_ptr<TweenState> tween;
    };

    void Show(float progress) override;

    std::vector<Step> m_Steps; ///< By starting time, then in the order added.
    Seconds m_Shown{0};
};

} // namespace mahjong
