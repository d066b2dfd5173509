/*
 * Runs small UI components in the engine's test harness. Each is added to a node that the fixture
 * makes on the canvas, frames or seconds are run, and what the component did is read back from the
 * node, its image, the log or a counter. Several expectations are exact frame counts, so a change
 * in when a component updates within a frame shows up here.
 */
#include "core/Files.h"
#include "engine/ui/InputField.h"
#include "foundation/widgets/FrameAnimator.h"
#include "foundation/widgets/InputFieldNoEmoji.h"
#include "foundation/widgets/JellyAnimition.h"
#include "foundation/widgets/PolygonImage.h"
#include "foundation/widgets/ScreenshotHandler.h"
#include "foundation/widgets/SwitchButton.h"
#include "foundation/widgets/Timer.h"
#include "foundation/widgets/TouchEventListener.h"
#include "platform/Folders.h"
#include "support/EngineTest.h"

namespace mahjong {
namespace {

using testing::ElementsAre;

class SmallWidgetsTest : public EngineTest {
protected:
    // Quit has to run in this destructor: the sprites and the counter die before the base class's
    // destructor runs, and components hold pointers to them.
    ~SmallWidgetsTest() override { Quit(); }

    const std::array<Sprite, 3> m_Sprites{{{.size = {100, 100}}, {.size = {100, 100}}, {.size = {100, 100}}}};
    Node& m_Node = CanvasNode().AddChild();
    int m_Calls = 0;
    Action m_Count = [this] { ++m_Calls; };
};

TEST_F(SmallWidgetsTest, ASlidingSwitchIgnoresTapsUntilItsHandleArrives)
{
    auto& button = m_Node.Add<SwitchAniButton>();
    button.m_Image = m_Node.Add<Image>();
    button.m_SpriteOn = &m_Sprites[1];
    button.m_SpriteOff = &m_Sprites[0];
    button.m_Handler = m_Node.AddChild();
    button.m_OnMark = m_Node.AddChild();
    std::vector<bool> told;
    button.AddListener(false, [&](bool on) { told.push_back(on); });
    RunFrames();

    // The first tap starts the slide to on and the second is refused. So is ChangeState(false)
    // below, which returns the state that was kept, on, and adds nothing to what the listener was
    // told.
    Tap(m_Node);
    Tap(m_Node);
    RunFrames(3);
    // Three frames in, the handle is about halfway between -50, off, and 50, on.
    EXPECT_NEAR(button.m_Handler->AnchoredPosition().x, 0, 0.1);
    EXPECT_FALSE(button.m_OnMark->IsActive());
    EXPECT_TRUE(button.ChangeState(false));
    RunFor(0.2s);
    EXPECT_EQ(button.m_Handler->AnchoredPosition().x, 50);
    EXPECT_TRUE(button.m_OnMark->IsActive());
    EXPECT_EQ(button.m_Image->GetSprite(), &m_Sprites[1]);

    button.ChangeState(false);
    m_Node.SetActive(false).SetActive(true);
    EXPECT_EQ(button.m_Handler->AnchoredPosition().x, -50);
    EXPECT_TRUE(button.ChangeState(true)) << "being hidden in mid-slide must not jam it";
    EXPECT_THAT(told, ElementsAre(true, false, true));
}

TEST_F(SmallWidgetsTest, ATimerRunsAsOftenAsItWasAsked)
{
    struct Case {
        Seconds time;
        int loop;
        int completions;
    };
    Timer& timer = ExtensionMethod::CreateTimer(m_Node);
    // One timer serves all cases, so SetTimer must clear what the last run left. Loop 0 still
    // completes once. At 60 frames a second 0.09 s is 5.4 frames, so it completes on each sixth
    // frame, 10 times in 60, with no overshoot carried over. At 0 s it completes once a frame and
    // once more, 61 times.
    for (const Case& c : {Case{0.09s, 0, 1}, {0.09s, 2, 2}, {0.09s, -1, 10}, {-1s, 3, 3}, {0s, -1, 61}}) {
        m_Calls = 0;
        timer.SetTimer(c.time, m_Count, {}, c.loop);
        timer.Play();
        RunFrames(60);
        EXPECT_EQ(m_Calls, c.completions) << c.loop;
        EXPECT_EQ(timer.IsPlay(), c.loop == Timer::Endless);
    }
    // Stop is called from inside the completion, where an endless timer must not start its next
    // round over it.
    timer.SetTimer(
        0.1s, [&] { timer.Stop(); }, {}, Timer::Endless);
    timer.Play();
    RunFor(0.5s);
    EXPECT_FALSE(timer.IsPlay());
}

TEST_F(SmallWidgetsTest, ATimerPausesAndRemovesOnlyItself)
{
    const Ref<Timer> timer = m_Node.Add<Timer>();
    float left = 1;
    timer->SetTimer(
        2s, m_Count, [&](float share) { left = share; }, 1, true);
    timer->Play();
    RunFor(1s);
    timer->Pause();
    RunFor(5s);
    EXPECT_NEAR(left, 0.5, 0.01);

    timer->Resume();
    // Time added can't lift what remains above the timer's full length: 1 s left plus 10 s gives 2
    // s, not 11 s.
    timer->AddTime(10s);
    EXPECT_EQ(timer->RemainTime(), 2s);
    RunFor(2.1s);
    EXPECT_EQ(m_Calls, 1);
    // The reference turns false when the finished timer is removed, while its node stays on the
    // canvas.
    EXPECT_FALSE(timer);
    EXPECT_EQ(CanvasNode().ChildCount(), 1);
    EXPECT_EQ(m_Node.ChildCount(), 0);
}

TEST_F(SmallWidgetsTest, FramesWaitOnceAndOnlyTouchTheFirstOnARepeat)
{
    const Image& image = m_Node.Add<Image>();
    auto& animator = m_Node.Add<FrameAnimator>();
    animator.Play();
    RunFor(0.5s); // Without frames.

    animator.Frames = {&m_Sprites[0], &m_Sprites[1], &m_Sprites[2]};
    animator.Speed = 0.04s;
    animator.Delay = 0.05s;
    animator.ActionFrame = 2;
    animator.FrameEvent.Add(m_Count);
    animator.Play();
    std::string shown;
    for (int frame = 0; frame < 16; ++frame) {
        RunFrames();
        shown += std::to_string(image.GetSprite() - m_Sprites.data());
    }
    // Subtracting the array's start turns each sprite into its index. The first image is held for
    // five frames because the delay comes on top, the others for three each. On the repeat the
    // first is there for a single frame and no delay is waited. The two passes give one event
    // each.
    EXPECT_EQ(shown, "0000011122201112");
    EXPECT_EQ(m_Calls, 2);
}

TEST_F(SmallWidgetsTest, EmojiNeverReachTheFieldsValueOrLaterListeners)
{
    auto& field = m_Node.Add<InputField>();
    m_Node.Add<InputFieldNoEmoji>();
    RunFrames();
    std::string heard;
    // Added after a frame has run, so that the filter comes first.
    field.ValueChanged.Add([&](const std::string& text) { heard = text; });
    Tap(m_Node);
    Type("A😀美\u2705\ue0001\u0378");
    EXPECT_EQ(field.GetText(), "A美1");
    EXPECT_EQ(heard, "A美1");
}

TEST_F(SmallWidgetsTest, TheListenerIsSelectedUntilAPressElsewhere)
{
    m_Node.Add<HitArea>();
    TouchEventListener::Get(m_Node).onClick = [&](Node&) { m_Calls += 100; };
    TouchEventListener::Get(m_Node).onSelect = [&](Node&) { m_Calls += 10; };
    TouchEventListener::Get(m_Node).onMove = [&](Node&) { ++m_Calls; };
    Tap(m_Node);
    Tap(m_Node);
    PressKey(Key::Left);
    Tap({5, 5});
    PressKey(Key::Left);
    // Two clicks give 200, one selection gives 10, since the second tap finds the node already
    // selected, and the first key press gives 1. The tap at (5, 5) ends the selection, so the last
    // key press adds nothing.
    EXPECT_EQ(m_Calls, 211);
}

TEST_F(SmallWidgetsTest, AScreenshotIsAnnouncedOnlyOnceItIsSaved)
{
    auto& handler = m_Node.Add<ScreenshotHandler>();
    // A plain file of the folder's name keeps the folder from being made, which forces the save to
    // fail.
    ASSERT_FALSE(ReplaceFile(AppFolders().data / "blocked", "a file where the folder should be"));
    handler.screenshotFolder = "blocked";
    PressKey(Key('p'));
    RunFrames();
    EXPECT_EQ(m_Log.Count("Screenshot not saved: "), 1);
    EXPECT_EQ(m_Log.Count("Screenshot saved to: "), 0);

    handler.screenshotFolder = "Screenshots";
    PressKey(Key('p'));
    RunFrames();
    EXPECT_EQ(m_Log.Count("Screenshot saved to: "), 1);
    EXPECT_FALSE(std::filesystem::is_empty(AppFolders().data / "Screenshots"));
}

TEST_F(SmallWidgetsTest, JellyWobblesForEverAndRestsWhenDisabled)
{
    auto& jelly = m_Node.Add<JellyAnimition>();
    RunFor(12.5s);
    // The distance from rest is measured, not each axis, and it must not have faded after 12.5 s.
    EXPECT_NEAR(glm::distance(m_Node.Scale(), Vec2(1, 1)), 0.15, 0.01);
    jelly.SetEnabled(false);
    RunFrames(5);
    EXPECT_EQ(m_Node.Scale(), Vec2(1, 1));
}

TEST_F(SmallWidgetsTest, APolygonReplacesOnlyAPlainQuad)
{
    Image& image = m_Node.SetSize({200, 40}).Add<Image>(&m_Sprites[0]);
    m_Node.Add<PolygonImage>(SpriteMesh{{{50, 50}, {0, -80}, {-50, 0}}, {0, 1, 2}});
    // Points are scaled from the sprite's 100 x 100 to the node's 200 x 40, so (50, 50) becomes
    // (100, 20). The second point would land at y -32 and is held to the lower edge, -20.
    EXPECT_EQ(image.Meshes().back().vertices[0].position, Vec2(100, 20));
    EXPECT_EQ(image.Meshes().back().vertices[1].position, Vec2(0, -20));
    // A partly filled image keeps its own quad of two triangles, hence six indices and not the
    // polygon's three.
    EXPECT_EQ(image.SetFillAmount(0.5f).Meshes().back().indices.size(), 6u);
}

} // namespace
} // namespace mahjong
