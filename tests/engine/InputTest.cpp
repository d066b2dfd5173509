/*
 * Sends taps, drags, wheel turns and keys to small scenes and checks which node receives which
 * event, in what order. Handler components derived from Listener write the owner's name and the
 * event into the fixture's list, which a test takes and compares after each gesture. Hit testing
 * is also checked directly, by offsets from the middle of the screen.
 */
#include "engine/input/Input.h"
#include "engine/render/Graphic.h"
#include "engine/scene/Pointer.h"
#include "engine/ui/Control.h"
#include "support/EngineTest.h"

namespace mahjong {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 Middle{540, 960};

class Listener : public Component {
public:
    explicit Listener(std::vector<std::string>& events) : m_Events(events) {}

protected:
    void Note(std::string_view event) { m_Events.push_back(Owner().Name() + ' ' + std::string(event)); }

private:
    // Belongs to the fixture, so it must outlive each node that carries a listener.
    std::vector<std::string>& m_Events;
};

struct Presses : Listener, PressHandler {
    using Listener::Listener;
    void OnPointerDown(const PointerEvent&) override
    {
        // Noted before the callback, which may destroy the node or throw; the event is on record
        // either way.
        Note("down");
        onDown();
    }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }

    Action onDown;
};

struct Drags : Listener, DragHandler, WheelHandler {
    using Listener::Listener;
    void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
    void OnDrag(const PointerEvent&) override { Note("drag"); }
    void OnEndDrag(const PointerEvent&) override { Note("end"); }
    void OnWheel(const PointerEvent&) override { Note("wheel"); }
};

struct Hovers : Listener, HoverHandler {
    using Listener::Listener;
    void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }
};

struct Keys : Listener, KeyboardHandler {
    using Listener::Listener;
    void OnFocusChanged(bool hasFocus) override { Note(hasFocus ? "focus" : "blur"); }
    void OnText(std::string_view text) override { Note(text); }
};

class InputTest : public EngineTest {
protected:
    // Ends the run while m_Events still exists. Members are destroyed before the base class, so
    // leaving this to EngineTest would let a late event write into a dead list.
    ~InputTest() override { Quit(); }

    Node& AddTarget(Node& parent, std::string name, Vec2 size = {200, 200})
    {
        Node& node = parent.AddChild(std::move(name)).SetSize(size);
        // Makes the bare node a target for the pointer without giving it any handler; events then
        // go to the nearest handler, on the node or above it.
        MakeHittable(node);
        return node;
    }

    std::string HitAt(Vec2 offset)
    {
        const Node* hit = Input::HitTest(Middle + offset);
        return hit ? hit->Name() : "";
    }

    // Empties the list as it returns it, so each expectation covers just the gesture since the
    // last one.
    std::vector<std::string> TakeEvents() { return std::exchange(m_Events, {}); }

    std::vector<std::string> m_Events;
};

TEST_F(InputTest, TheTopmostTargetIsHitWithinItsTurnedShapeAndItsClip)
{
    AddTarget(CanvasNode(), "ground", {1000, 1000});
    Node& frame = CanvasNode().AddChild().SetSize({400, 260});
    Node& diamond = AddTarget(frame, "diamond").SetRotation(45);
    // Turned by 45 degrees, the 200 square reaches about 141 along the axes, so 135 is inside. The
    // point (90, 90) would be inside the unturned square, but 90 + 90 exceeds 141.
    EXPECT_EQ(HitAt({0, 135}), "diamond");
    EXPECT_EQ(HitAt({90, 90}), "ground");

    // The frame is 260 high and 400 wide, so it cuts at 130 above the middle and 200 to the side:
    // the same distance of 135 is now lost upwards and kept sideways.
    frame.Add<ClipRect>();
    EXPECT_EQ(HitAt({0, 135}), "ground");
    EXPECT_EQ(HitAt({135, 0}), "diamond");

    frame.Add<CanvasGroup>().SetBlocksHits(false);
    EXPECT_EQ(HitAt({0, 0}), "ground");
    frame.Get<CanvasGroup>()->SetBlocksHits(true);
    // A node scaled to nothing has no area and must let the hit through to the ground.
    diamond.SetScale(0);
    EXPECT_EQ(HitAt({0, 0}), "ground");
}

TEST_F(InputTest, APressBubblesUpAndClicksOnlyWhenReleasedInside)
{
    Node& button = CanvasNode().AddChild("button");
    button.Add<Presses>(m_Events);
    button.Add<Hovers>(m_Events);
    // The icon is what gets hit, but it has no handlers, so its parent receives the events.
    AddTarget(button, "icon");

    Tap(Middle);
    EXPECT_THAT(TakeEvents(), ElementsAre("button enter", "button down", "button up", "button click"));
    // Releasing in the corner still brings the up event to the pressed button, but no click. No
    // enter is noted because the pointer has been over the button since the tap.
    Drag(Middle, {0, 0});
    EXPECT_THAT(TakeEvents(), ElementsAre("button down", "button exit", "button up"));

    button.Add<CanvasGroup>().SetInteractable(false);
    Tap(Middle);
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(InputTest, BeyondTheThresholdADragTakesThePressFromAnotherNodeButNotFromItsOwn)
{
    Node& list = CanvasNode().AddChild("list");
    list.Add<Drags>(m_Events);
    Node& row = AddTarget(list, "row");
    row.Add<Presses>(m_Events);
    Input::SetDragThreshold(20);

    Drag(Middle, Middle + Vec2(19, 0), 1);
    EXPECT_THAT(TakeEvents(), ElementsAre("row down", "row up", "row click"));
    Drag(Middle, Middle + Vec2(21, 0), 1);
    // The list takes over once the pointer has moved 21, past the threshold of 20. The row's press
    // is then ended by an up without a click, after the drag has begun.
    EXPECT_THAT(TakeEvents(), ElementsAre("row down", "list begin", "row up", "list drag", "list end"));
    Wheel(Middle, 1);
    EXPECT_THAT(TakeEvents(), ElementsAre("list wheel"));

    // With both handlers on one node the drag does not cancel the press, so the click still comes,
    // ahead of the drag's end.
    row.Add<Drags>(m_Events);
    Drag(Middle, Middle + Vec2(21, 0), 1);
    EXPECT_THAT(TakeEvents(), ElementsAre("row down", "row begin", "row drag", "row up", "row click", "row end"));
}

TEST_F(InputTest, APressSurvivesAPauseAnExceptionAndTheEndOfItsNode)
{
    Node& tile = AddTarget(CanvasNode(), "tile");
    auto& presses = tile.Add<Presses>(m_Events);
    Press(Middle);
    // The pause breaks off the press: the tile gets its up event, but the later release makes no
    // click.
    Host().SetPaused(true);
    Host().SetPaused(false);
    Release(Middle);
    EXPECT_THAT(TakeEvents(), ElementsAre("tile down", "tile up"));

    presses.onDown = [&tile] {
        // The node goes away and the handler throws in the same event. The exception is logged,
        // and the release that follows reaches nobody.
        tile.Destroy();
        throw std::runtime_error("oops");
    };
    Drag(Middle, {0, 0});
    EXPECT_THAT(TakeEvents(), ElementsAre("tile down"));
    EXPECT_THAT(m_Log.Lines(LogType::Exception), ElementsAre("oops"));
    m_Log.Clear();
}

TEST_F(InputTest, KeysGoToTheFocusOrElseCountForOneFrame)
{
    AddTarget(CanvasNode(), "field").Add<Keys>(m_Events);
    // Nothing has the focus yet, so this text is dropped rather than kept for the field.
    Type("lost");
    Tap(Middle);
    Type("麻");
    // The focused field takes the key, so the game must not see it as pressed.
    PressKey(Key::Escape);
    EXPECT_FALSE(Input::WasKeyPressed(Key::Escape));
    Tap({1, 1});
    EXPECT_THAT(TakeEvents(), ElementsAre("field focus", "field 麻", "field blur"));

    PressKey(Key::Escape);
    EXPECT_TRUE(Input::WasKeyPressed(Key::Escape));
    // A repeat from a held key does not count as a new press.
    Host().Post(KeyInput{.key = Key::Escape, .isRepeat = true});
    RunFrames();
    EXPECT_FALSE(Input::WasKeyPressed(Key::Escape));
}

} // namespace
} // namespace mahjong
