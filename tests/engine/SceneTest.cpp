/*
 * Steps a bare scene by hand, without the engine host, to check component hooks, templates,
 * layout, routines, delayed calls, tweens and animators. Hooks, callbacks and log lines all append
 * to one trace, so their order relative to each other can be compared. Frames are exactly 1/60 s
 * long, which lets a test name the very frame on which something must happen.
 */
#include "engine/scene/Scene.h"

#include "core/Log.h"
#include "engine/effects/Animator.h"
#include "engine/render/Graphic.h"
#include "engine/scene/Canvas.h"
#include "engine/tween/Tween.h"

#include <gmock/gmock.h>

namespace mahjong {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

/// A scene with nothing around it, stepped by hand.
class SceneTest : public testing::Test {
protected:
    // Counts convert to time at 60 a second: 15 frames are 0.25 s and 30 are 0.5 s.
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            scene.BeginFrame(Seconds(1.0 / 60));
            scene.Update();
            scene.EndFrame();
        }
    }

    Trace TakeTrace() { return std::exchange(trace, {}); }
    // Returns a callback that records the word when it is run; calling Note by itself records
    // nothing.
    Action Note(std::string what)
    {
        return [this, what] { trace.push_back(what); };
    }

    // The order of these members matters. They are destroyed in reverse, so the scene goes first,
    // and its hooks and log lines still find the sink and the trace alive.
    Trace trace;
    LogSink sink{[this](LogType, std::string_view line) { trace.push_back("log: " + std::string(line)); }};
    Scene scene;
    // Declared after the scene because creating a root needs one to put it in.
    Node& node = Node::CreateRoot("node");
};

class Probe : public Component {
public:
    explicit Probe(Trace& trace) : m_Trace(trace) {}

protected:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const char* hook) { m_Trace.push_back(Owner().Name() + ' ' + hook); }

    Trace& m_Trace;
};

TEST_F(SceneTest, HooksRunInOrderAndHandlesLastUntilTheEndOfTheFrame)
{
    const Ref probe = &node.AddChild("a").Add<Probe>(trace);
    // Creating and enabling happen inside Add; starting waits for the next frame and comes just
    // before the first update.
    EXPECT_THAT(TakeTrace(), ElementsAre("a create", "a enable"));
    Frames(2);
    EXPECT_THAT(TakeTrace(), ElementsAre("a start", "a update", "a update"));

    node.SetActive(false);
    Frames(1);
    EXPECT_TRUE(probe->IsActive());
    node.SetActive(true);
    node.Destroy();
    // Destroy() takes effect at the end of the frame, so the handle stays valid until then and is
    // empty afterwards.
    EXPECT_TRUE(probe);
    Frames(1);
    EXPECT_FALSE(probe);
    EXPECT_THAT(trace, ElementsAre("a disable", "a enable", "a disable", "a destroy"));
}

TEST_F(SceneTest, ATemplateIsWholeBeforeItsHooksRunChildrenFirst)
{
    const Template part = [&](Node& root) { root.Add<Probe>(trace); };
    const Template whole = [&](Node& root) {
        root.Add<Probe>(trace);
        // The part is switched off while the whole is still being built, so it is created but
        // never enabled. Had its hooks run inside Instantiate, its enable would be in the trace,
        // ahead of \"built\".
        Instantiate(part, root, "part").SetActive(false);
        trace.push_back("built");
    };
    Instantiate(whole, node, "whole");
    EXPECT_THAT(trace, ElementsAre("built", "part create", "whole create", "whole enable"));
    node.Destroy();
    Frames(1);
}

TEST_F(SceneTest, AnchorsPlaceAndStretchAndReparentingKeepsThePlaceOnScreen)
{
    scene.SetScreenSize({540, 1200});
    node.Add<Canvas>();
    // The canvas is at least 1080 by 1920 and grows on one side to fit. Here the scale is 540 /
    // 1080 = 0.5, giving a height of 1200 / 0.5 = 2400.
    EXPECT_EQ(node.Size(), Vec2(1080, 2400));
    EXPECT_EQ(node.AddChild().Stretch({.left = 100, .top = 200}).WorldRect(), (Rect{{50, 0}, {540, 1100}}));
    // The strip's top is 20 below the canvas top, at 2380, and its bottom 200 lower, at 2180;
    // halved for the screen these are 1190 and 1090.
    EXPECT_EQ(node.AddChild().DockTop(200, 20).WorldRect(), (Rect{{0, 1090}, {540, 1190}}));

    Node& corner = node.AddChild().At(Anchor::BottomRight, {-100, 100});
    Node& holder = node.AddChild().At({30, 40}).SetScale(0.5f);
    // The corner node is centred at (980, 100) on the canvas and (490, 50) on screen, and 50
    // screen units wide. It must keep that place and size under a parent scaled by half.
    EXPECT_EQ(corner.SetParent(holder).WorldRect(), (Rect{{465, 25}, {515, 75}}));
    // A node cannot move under its own descendant, as that would close a loop in the tree.
    EXPECT_THROW(holder.SetParent(corner), std::logic_error);

    scene.SetScreenSize({1440, 960});
    Frames(1);
    // Now the height decides: 960 / 1920 = 0.5, so the width grows to 1440 / 0.5 = 2880.
    EXPECT_EQ(node.Size(), Vec2(2880, 1920));
}

// Takes the callback by value, so the coroutine's frame owns a copy that is still there after the
// wait.
Routine Inner(Action done)
{
    co_await Wait(0.5s);
    done();
    throw std::runtime_error("inner failed");
}

Routine Outer(Trace* trace, Action innerDone)
{
    trace->push_back("begun");
    co_await EndOfFrame();
    trace->push_back("end of frame");
    co_await Inner(innerDone);
    trace->push_back("never");
}

TEST_F(SceneTest, RoutinesRunAtOnceNestAndLogTheirFailure)
{
    const RoutineHandle handle = node.Add<Component>().StartRoutine(Outer(&trace, Note("inner")));
    EXPECT_THAT(TakeTrace(), ElementsAre("begun"));
    // Inner begins at the end of the first frame, so its 0.5 s, or 30 frames, run out on frame 31
    // and not on frame 30.
    Frames(30);
    EXPECT_THAT(TakeTrace(), ElementsAre("end of frame"));
    Frames(1);
    // The exception passes from Inner through the awaiting Outer, which is why \"never\" is not
    // reached, and is logged once at the top.
    EXPECT_THAT(trace, ElementsAre("inner", "log: inner failed"));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(SceneTest, DelayedCallsSurviveDeactivationAndRoutinesDoNot)
{
    Component& host = node.Add<Component>();
    host.StartRoutine(Inner(Note("routine")));
    host.Invoke(Note("stopped"), 0.1s).Stop();
    host.InvokeRepeating(Note("tick"), 0.25s, 0.5s);
    // Ends switched off. The routine is stopped by the first deactivation and does not resume,
    // while the repeating call goes on.
    node.SetActive(false).SetActive(true).SetActive(false);
    // One second holds the ticks at 0.25 s and 0.75 s; the next would come at 1.25 s, after the
    // node is destroyed.
    Frames(60);
    node.Destroy();
    Frames(60);
    EXPECT_THAT(trace, ElementsAre("tick", "tick"));
}

TEST_F(SceneTest, SequenceStepsKeepTheirTimesAndStartFromWhatTheyFind)
{
    Sequence(node)
        .Append(AnchorMoveXTo(node, 60, 0.5s).SetEase(Ease::Linear))
        .Join(FadeTo(node, 0, 0.25s))
        .AppendInterval(0.25s)
        .AppendCallback([&] {
            // Runs at 0.5 + 0.25 = 0.75 s and moves the node by hand, so the next step must start
            // from 100 and not from the 60 where the first one ended.
            node.SetAnchoredPosition({100, 0});
        })
        .Append(AnchorMoveXTo(node, 0, 0.5s))
        .InsertCallback(0.25s, Note("inserted"))
        .OnComplete(Note("complete"));
    Frames(15);
    // At 0.25 s the linear move is halfway to 60, and the joined fade, which started with it, is
    // done.
    EXPECT_NEAR(node.AnchoredPosition().x, 30, 0.01);
    EXPECT_EQ(node.Get<CanvasGroup>()->Alpha(), 0);
    EXPECT_THAT(TakeTrace(), ElementsAre("inserted"));
    Frames(45);
    // At 1 s the second move is halfway in time, but the default ease has covered three quarters
    // of the way from 100 to 0.
    EXPECT_NEAR(node.AnchoredPosition().x, 25, 0.01);
    // The steps end at 1.25 s, which is frame 75; after frame 74 nothing more may have been
    // called.
    Frames(14);
    EXPECT_THAT(trace, IsEmpty());
    Frames(1);
    EXPECT_EQ(node.AnchoredPosition().x, 0);
    EXPECT_THAT(trace, ElementsAre("complete"));
}

TEST_F(SceneTest, AnEmptySequenceCompletesOnTheNextFrame)
{
    const Sequence sequence = Sequence(node).OnComplete(Note("complete"));
    // Even with nothing to do it completes in a frame, not on the spot, so there is still time to
    // add to it.
    EXPECT_TRUE(sequence.IsActive());
    Frames(1);
    EXPECT_THAT(trace, ElementsAre("complete"));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SceneTest, LoopsRepeatTheirCallbacksAndYoyoComesBack)
{
    Node& swinging = node.AddChild();
    ScaleTo(swinging, 2, 0.25s).SetLoops(2, LoopType::Yoyo);
    Sequence(node)
        .AppendCallback(Note("begin"))
        .Append(RotateTo(node, 90, 0.1s))
        .Append(RotateTo(node, 10, 0.11s))
        .AppendCallback(Note("end"))
        .SetLoops(2)
        .OnComplete(Note("complete"));
    // At 0.25 s the scaling has just reached its far end, and the sequence, 0.21 s a round, is
    // 0.04 s into its second turn towards 90.
    Frames(15);
    EXPECT_EQ(swinging.Scale().x, 2);
    EXPECT_GT(node.Rotation(), 45);
    Frames(30);
    EXPECT_EQ(swinging.Scale().x, 1);
    EXPECT_EQ(node.Rotation(), 10);
    // Both callbacks repeat with each round, while completion is reported once after the last.
    EXPECT_THAT(trace, ElementsAre("begin", "end", "begin", "end", "complete"));
}

TEST_F(SceneTest, ASequenceOutlivesItsStepsTargetsButNotItsOwner)
{
    Node& destroyed = node.AddChild();
    Node& killed = node.AddChild();
    Node& owner = node.AddChild();
    Sequence(node).Append(ScaleTo(destroyed, 2, 0.1s)).Append(ScaleTo(killed, 2, 0.1s)).OnComplete(Note("complete"));
    // The owner goes away inside the sequence's own first callback, and neither the next callback
    // nor the completion may follow.
    Sequence(owner).AppendCallback([&] { owner.Destroy(); }).AppendCallback(Note("never")).OnComplete(Note("never"));
    Frames(1);
    destroyed.Destroy();
    KillTweens(killed);
    // Twelve frames in all are the 0.2 s of both steps, so the sequence completes although one
    // target is gone and the other's tween was killed before it began.
    Frames(11);
    EXPECT_EQ(killed.Scale().x, 1);
    EXPECT_THAT(trace, ElementsAre("complete"));
}

TEST_F(SceneTest, AnAnimatorHoldsWhileDisabledAndKeepsATriggerUntilItIsShown)
{
    Animator& animator = node.SetActive(false).Add<Animator>();
    animator.AddClip("open", [&](Sequence clip) { clip.AppendInterval(0.1s).OnComplete(Note("opened")); });
    // Set while the node is inactive, the trigger must be kept, and the clip must not start, until
    // the node is shown.
    animator.SetTrigger("open");
    Frames(10);
    node.SetActive(true);
    // The clip lasts 0.1 s, or six frames: three pass here and three after the animator is enabled
    // again. The ten frames in between must not count.
    Frames(3);
    animator.SetEnabled(false);
    Frames(10);
    EXPECT_THAT(trace, IsEmpty());
    animator.SetEnabled(true);
    Frames(3);
    EXPECT_THAT(trace, ElementsAre("opened"));
}

TEST(Ease, CurvesAreContinuousAtTheirEndsAndMiddle)
{
    // Covers the curves up to InOutBounce; one declared after it would need this bound moved.
    for (int i = 0; i <= int(Ease::InOutBounce); ++i) {
        EXPECT_NEAR(Evaluate(Ease(i), 0.001f), 0, 0.02) << i;
        // Curves made of two halves switch formula at 0.5, so a jump between them would show here.
        EXPECT_NEAR(Evaluate(Ease(i), 0.499f), Evaluate(Ease(i), 0.501f), 0.03) << i;
        EXPECT_NEAR(Evaluate(Ease(i), 0.999f), 1, 0.02) << i;
    }
    // OutBack overshoots its end by a tenth before settling, so a value above 1 is right here.
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.58f), 1.1f, 0.001);
}

} // namespace
} // namespace mahjong
