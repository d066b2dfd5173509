/*
 * Opens and closes panels through the manager and checks their timing, parameters, stacking,
 * queueing and input. The fixture registers templates under short paths; showing a path builds a
 * probe panel from its template, and the probe records its parameters and the end of its opening
 * animation. Closing has two stages: the panel leaves the manager's lists at once, but its object
 * lives on until its animation ends. Tests hold panels by `Ref`, which turns empty when the object
 * is destroyed, and so can tell the two stages apart.
 */
#include "engine/Time.h"
#include "engine/render/Graphic.h"
#include "engine/resources/Resources.h"
#include "foundation/panels/UIManager.h"
#include "foundation/storage/SettingModule.h"
#include "foundation/widgets/ButtonTouchEffect.h"
#include "support/EngineTest.h"

namespace mahjong {
namespace {

using testing::ElementsAre;

/// A panel that is one big button, and remembers what happened to it.
struct Probe : UIBase {
    void OnShow(const PanelParams& given) override
    {
        params = given;
        // Asks for a parameter that was not passed, which makes opening fail halfway. `Find`
        // reports a missing or differently typed value as empty, while `Get` insists on it.
        if (given.Find<std::string>(0) == "throw")
            given.Get<int>(1);
    }
    void OnShowOver() override { isIn = true; }

    PanelParams params;
    Ref<ButtonTouchEffect> button;
    bool isIn = false;
};

class Panels : public EngineTest {
protected:
    Panels() : m_Ui(CanvasNode().AddChild("UIManager").Stretch().Add<UIManager>())
    {
        for (const char* path : {"A", "B", "C"})
            Define(path, PanelShowType::Largen);
    }

    static void Define(const char* path, PanelShowType showType, UIType layer = UIType::Dailog)
    {
        // The builder runs later, at each opening, so it captures copies and not references to the
        // arguments. Defining a path again replaces its template, which lets a test change the
        // animation of "A".
        Resources::AddTemplate(path, [=](Node& root) {
            Probe& panel = root.Add<Probe>();
            panel.ShowType = showType;
            panel.UiType = layer;
            panel.m_Content = root.AddChild("m_Content").SetSize({400, 400});
            panel.button = panel.m_Content->AddChild("button").Stretch().Add<ButtonTouchEffect>();
        });
    }

    /// Opens a panel whose taps are counted in `m_Taps`, and lets it come to rest.
    Ref<Probe> OpenCounting(const char* path)
    {
        const Ref<Probe> panel = m_Ui.ShowUI(path).As<Probe>();
        panel->button->AddListener([this] { ++m_Taps; });
        // Half a second outlasts the opening animation of 0.3 seconds, so taps meet a panel at
        // rest.
        RunFor(0.5s);
        return panel;
    }

    std::vector<std::string> Visible() const
    {
        std::vector<std::string> paths;
        for (const Ref<UIBase>& panel : m_Ui.VisiblePanels())
            paths.push_back(panel->PanelPath);
        return paths;
    }

    static constexpr Vec2 Middle{540, 960};
    UIManager& m_Ui;
    int m_Taps = 0;
};

TEST_F(Panels, EachAnimationTakesItsTimeAndEndsWithThePanelAtRest)
{
    // The first time is for opening and the second for closing; they differ in the last case,
    // where the panel takes 0.8 seconds to leave.
    const std::tuple<PanelShowType, Seconds, Seconds> cases[] = {
        {PanelShowType::None, 0s, 0s},           {PanelShowType::InOutBack, 1s, 1s},
        {PanelShowType::Largen, 0.3s, 0.3s},     {PanelShowType::Spread, 0.3s, 0.3s},
        {PanelShowType::Fade, 0.4s, 0.4s},       {PanelShowType::OutBackInCubic, 0.3s, 0.3s},
        {PanelShowType::OutBackFade, 0.3s, 0.8s}};
    for (const auto& [type, in, out] : cases) {
        SCOPED_TRACE(int(type));
        Define("A", type);
        const Ref<Probe> panel = m_Ui.ShowUI("A").As<Probe>();
        Seconds start = Time::Elapsed();
        ASSERT_TRUE(RunUntil([&] { return panel->isIn; }));
        EXPECT_NEAR((Time::Elapsed() - start).count(), in.count(), 0.04);
        // Whatever the animation moved, scaled or faded must be back at its resting value once the
        // panel is in.
        EXPECT_EQ(panel->m_Content->WorldRect(), Rect::Around(Middle, {400, 400}));
        EXPECT_EQ(panel->Owner().GetOrAdd<CanvasGroup>().Alpha(), 1);

        int closings = 0;
        panel->OnCloseOverEvent.Add([&] { ++closings; });
        start = Time::Elapsed();
        PressKey(Key::Escape);
        // The manager forgets the panel as soon as it starts to close, well before the object goes
        // away below.
        EXPECT_FALSE(m_Ui.GetUI("A"));
        ASSERT_TRUE(RunUntil([&] { return !panel; }));
        EXPECT_NEAR((Time::Elapsed() - start).count(), out.count(), 0.06);
        EXPECT_EQ(closings, 1);
    }
}

TEST_F(Panels, AnOpenPanelKeepsItsParametersUnlessItIsAMessage)
{
    int calls = 0;
    // The four arguments are stored by kind: a literal as a string, a lambda as an `Action` and a
    // node as a `Ref`.
    const Ref<Probe> first = m_Ui.ShowUI(
                                     "A", 7, "text", [&] { ++calls; }, CanvasNode())
                                 .As<Probe>();
    // Showing an open panel again returns the same one and ignores the new 8.
    EXPECT_EQ(m_Ui.ShowUI("A", 8), first.Get());
    EXPECT_EQ(first->params.Get<int>(0), 7);
    EXPECT_EQ(first->params.Get<std::string>(1), "text");
    first->params.Get<Action>(2)();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(first->params.Get<Ref<Node>>(3), &CanvasNode());
    EXPECT_FALSE(first->params.Find<Action>(0));
    // Index 4 is one past the last parameter and gives nothing, just like the wrong type above.
    EXPECT_FALSE(first->params.Find<int>(4));

    Define("B", PanelShowType::Fade, UIType::Message);
    const Ref<UIBase> message = m_Ui.ShowUI("B", 1);
    // A message opens anew with its own parameters, and the earlier one starts to close.
    EXPECT_EQ(m_Ui.ShowUI("B", 2).As<Probe>()->params.Get<int>(0), 2);
    EXPECT_TRUE(message->IsClosing());
    // A second request to close a closing panel must change nothing.
    message->CloseSelfUI();
    m_Ui.ShowUI("C");
    // The message stays last, above "C", although "C" was opened after it: layers come before the
    // order of opening.
    EXPECT_THAT(Visible(), ElementsAre("A", "C", "B"));
}

TEST_F(Panels, TheBackKeyOutlivesPanelsClosedOutOfTurnOrNeverOpened)
{
    for (const char* path : {"A", "B"})
        m_Ui.ShowUI(path);
    EXPECT_FALSE(m_Ui.ShowUI("Missing"));
    EXPECT_FALSE(m_Ui.ShowUI("C", "throw"));
    // Drops whatever the two failed openings have logged before the test goes on.
    m_Log.Clear();
    m_Ui.ShowUI("C");
    // "B" leaves from the middle of the stack, so the back key has to go from "C" straight to "A".
    m_Ui.CloseUI("B");

    PressKey(Key::Escape);
    EXPECT_THAT(Visible(), ElementsAre("A"));
    PressKey(Key::Escape);
    EXPECT_THAT(Visible(), ElementsAre());
}

TEST_F(Panels, AClosingOrHeldPanelTakesNoInput)
{
    const Ref<Probe> panel = OpenCounting("A");
    // Input stays blocked for as long as this node exists, for taps and the back key alike;
    // destroying it gives input back.
    const Ref<Node> hold = m_Ui.HoldInput();
    Tap(Middle);
    PressKey(Key::Escape);
    EXPECT_THAT(Visible(), ElementsAre("A"));
    hold->Destroy();

    Press(Middle);
    // The panel closes between press and release, so the press that began on its button must not
    // turn into a click.
    panel->CloseSelfUI();
    Release(Middle);
    Tap(Middle);
    EXPECT_EQ(m_Taps, 0);
}

TEST_F(Panels, PanelsOfOnePathOpenInTurn)
{
    std::vector<int> shown;
    for (const int ticket : {1, 2, 3})
        m_Ui.ShowUIInTurn("A", PanelParams::Of(ticket),
                          [&](UIBase& panel) { shown.push_back(dynamic_cast<Probe&>(panel).params.Get<int>(0)); });
    RunFor(1s);
    EXPECT_THAT(shown, ElementsAre(1));
    m_Ui.CloseUI("A");
    // Ticket 4 joins the queue behind 2 and 3. Had it gone first, its missing callback would have
    // left the list at 1.
    m_Ui.ShowUIInTurn("A", PanelParams::Of(4));
    RunFor(1s);
    EXPECT_THAT(shown, ElementsAre(1, 2));
}

TEST_F(Panels, AButtonRefusesADoubleTapEvenWhenItHidesItsOwnScreen)
{
    const Ref<Probe> panel = OpenCounting("A");
    Tap(Middle);
    // The second tap comes too soon and is refused, with neither a count nor a rumble.
    RunFor(0.15s);
    Tap(Middle);
    EXPECT_EQ(m_Taps, 1);
    EXPECT_EQ(m_Device->rumbles.size(), 1u);

    // Hiding the panel during the pause must not leave the button locked when it returns.
    panel->SetActive(false);
    RunFor(0.3s);
    panel->SetActive(true);
    SettingModule::Instance().SetVibrateState(false);
    // The new listener replaces the counting one: 1 + 10 = 11, where both together would give 12.
    panel->button->AddListener([this](int step) { m_Taps += step; }, 10);
    Tap(Middle);
    EXPECT_EQ(m_Taps, 11);
    EXPECT_EQ(m_Device->rumbles.size(), 1u);

    RunFor(0.5s);
    Press(Middle);
    RunFor(0.3s);
    EXPECT_FLOAT_EQ(panel->button->Owner().Scale().x, 0.96f);
    // Disabling a held button restores its size and drops the click that the release would have
    // made.
    panel->button->SetEnable(false);
    Release(Middle);
    EXPECT_EQ(panel->button->Owner().Scale().x, 1);
    EXPECT_EQ(m_Taps, 11);
}

} // namespace
} // namespace mahjong
