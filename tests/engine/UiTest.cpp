/*
 * Drives the widgets and layouts as a player would, with taps, drags, wheel turns and keys, and
 * reads back positions, values and reported events. A test builds its nodes under the canvas and
 * runs a frame where a layout or widget must first put them in place, because input is aimed at
 * screen positions. Several tests end by checking that the scene no longer changes, so a widget
 * that keeps working while at rest fails even if it looks right.
 */
#include "engine/render/Capture.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "support/EngineTest.h"

namespace mahjong {
namespace {

using testing::ElementsAre;

// A node added at {0, 0} has its centre here, so input at this point lands on it.
constexpr Vec2 Middle{540, 960};

class UiTest : public EngineTest {
protected:
    Node& AddNode(Vec2 size, Vec2 at = {0, 0}) { return CanvasNode().AddChild().SetSize(size).At(at); }

    /// A view 1000 high on content 3000 high.
    ScrollView& AddScrollView()
    {
        // The view can scroll by 3000 - 1000 = 2000, the range behind the numbers in the scrolling
        // tests.
        auto& view = AddNode({600, 1000}).Add<ScrollView>();
        view.Content().SetSizeDelta({0, 3000});
        RunFrames();
        return view;
    }

    // Compares the scene's revision before and after five frames; a layout or an animation that
    // still writes to the scene would raise it.
    bool StaysStill()
    {
        const auto revision = Scene::Revision();
        RunFrames(5);
        return Scene::Revision() == revision;
    }
};

TEST_F(UiTest, AFilledImageCoversTheRightQuarters)
{
    struct Case {
        FillMethod method;
        float amount;
        std::array<bool, 4> covered; ///< Clockwise from the top right.
    };
    // A turn starts at the top, so a clockwise quarter covers the top right. An amount below zero
    // covers nothing.
    const Case cases[] = {{FillMethod::FromLeft, 0.5f, {0, 0, 1, 1}},      {FillMethod::FromTop, 0.5f, {1, 0, 0, 1}},
                          {FillMethod::Clockwise, 0.25f, {1, 0, 0, 0}},    {FillMethod::Clockwise, 0.75f, {1, 1, 1, 0}},
                          {FillMethod::Anticlockwise, 0.5f, {0, 0, 1, 1}}, {FillMethod::Clockwise, -1, {}}};
    Image& image = AddNode({40, 40}).Add<Image>();
    for (const Case& c : cases) {
        const Bitmap shot = CaptureNode(image.SetFillMethod(c.method).SetFillAmount(c.amount).Owner());
        const auto at = [&](int x, int y) { return shot.At(x, y).a > 0; };
        // Samples one point well inside each quarter of the 40 by 40 image, in bitmap coordinates
        // with y downwards.
        EXPECT_EQ((std::array{at(30, 10), at(30, 30), at(10, 30), at(10, 10)}), c.covered) << int(c.method);
    }
}

TEST_F(UiTest, AnImageKeepsItsBorderOrItsProportions)
{
    const Sprite sprite{.size = {100, 50}, .border = Insets::All(20)};
    Image& image = AddNode({200, 200}).Add<Image>(&sprite);
    const auto topRight = [&] { return image.Meshes().back().vertices[1]; }; // Of the first quad.
    // The first quad is the bottom left corner, which keeps its border of 20: -100 + 20 = -80.
    EXPECT_EQ(topRight().position, Vec2(-80, -80));
    image.SetType(ImageType::Fit);
    // The sprite grows by 2, the most that 200 wide allows, to 200 by 100.
    EXPECT_EQ(topRight().position, Vec2(100, 50));
    image.SetType(ImageType::Cover);
    // To cover a square, half the width of a 2 to 1 sprite is cut away, so u runs from 0.25 to
    // 0.75.
    EXPECT_EQ(topRight().uv, Vec2(0.75f, 0));
    image.SetType(ImageType::Sliced).Owner().SetSize({200, 20});
    // Two borders of 20 do not fit a height of 20, so they shrink by half in both directions: -100
    // + 10 and -10 + 10.
    EXPECT_EQ(topRight().position, Vec2(-90, 0));
}

TEST_F(UiTest, NestedLayoutsSettleInOneFrameAndThenCostNothing)
{
    Node& column = AddNode({400, 10});
    column.Add<VerticalLayout>(10).SetStretchAcross().SetPadding(Insets::All(20));
    column.Add<ContentSizeFitter>(Fit::Height);
    Text& label = column.AddChild().Add<Text>("two\nlines", 50);
    label.Owner().Add<ContentSizeFitter>(Fit::Height);
    // A hidden child must take neither room nor spacing, or the height below would be larger.
    column.AddChild().SetActive(false);
    Node& row = column.AddChild();
    row.Add<HorizontalLayout>(20);
    // The unusual pivot shows that the layout places the icon by its edges, not by its pivot.
    Node& icon = row.AddChild().SetPivot(Anchor::BottomRight).SetSize({60, 60});
    Node& rest = row.AddChild();
    rest.Add<Flexible>();

    RunFrames();
    // Padding 20, two lines of 60, spacing 10, the row's 100 and padding 20 make 270.
    EXPECT_NEAR(column.Size().y, 20 + 120 + 10 + 100 + 20, 0.01);
    // The row is 400 - 40 = 360 wide; the icon's 60 and the spacing of 20 leave 280.
    EXPECT_EQ(rest.Size().x, 280);
    // The icon is centred in the row's height, (100 - 60) / 2 = 20 above the row's bottom, which
    // itself lies 20 above the column's.
    EXPECT_NEAR(glm::distance(icon.WorldRect().min, column.WorldRect().min + Vec2(20, 40)), 0, 0.01);
    EXPECT_TRUE(StaysStill());

    icon.SetAnchoredPosition({7, 7});
    label.SetText("one");
    RunFrames();
    // The label lost one line of 60, and 270 - 60 = 210.
    EXPECT_NEAR(column.Size().y, 210, 0.01);
    EXPECT_EQ(icon.AnchoredPosition(), Vec2(7, 7)) << "its place in the row is the same, so a tween may move it";
}

TEST_F(UiTest, AGridTakesAsManyColumnsAsFit)
{
    Node& grid = AddNode({320, 0});
    // Three columns fit exactly: 3 * 100 + 2 * 10 = 320. Five cells then need two rows, 50 + 10 +
    // 50 = 110 high.
    grid.Add<GridLayout>(Vec2(100, 50), Vec2(10, 10));
    grid.Add<ContentSizeFitter>(Fit::Height);
    for (int i = 0; i < 5; ++i)
        grid.AddChild();
    RebuildLayout(CanvasNode());
    EXPECT_EQ(grid.Size().y, 110);
    // The fifth cell is the middle one of the second row, whose centre lies 110 / 2 - 60 - 25 =
    // -30 from the grid's.
    EXPECT_EQ(grid.Child(4).LocalPosition(), Vec2(0, -30));
}

TEST_F(UiTest, AFlingGlidesOnAndDoesNotTapTheRowUnderIt)
{
    ScrollView& view = AddScrollView();
    int taps = 0;
    // The button fills the content, so the drag is bound to start on it and has to take the press
    // away from it.
    view.Content().AddChild().Stretch().Add<Button>().Clicked.Add([&] { ++taps; });
    RunFrames();

    Drag(Middle, Middle + Vec2(0, 300));
    const float released = view.Content().AnchoredPosition().y;
    RunFor(5s);
    EXPECT_GT(view.Content().AnchoredPosition().y, released + 300);
    EXPECT_TRUE(StaysStill());
    EXPECT_EQ(taps, 0);

    // A tap on moving content both stops it and counts as a tap.
    view.SetVelocity({0, -500});
    Tap(Middle);
    EXPECT_EQ(view.Velocity().y, 0);
    EXPECT_EQ(taps, 1);
}

TEST_F(UiTest, ContentSpringsBackFromBothEnds)
{
    ScrollView& view = AddScrollView();
    Drag(Middle, Middle - Vec2(0, 400));
    // Past the end the content follows the finger with resistance, by less than the 400 dragged.
    EXPECT_THAT(view.Content().AnchoredPosition().y, testing::AllOf(testing::Lt(-100), testing::Gt(-300)));
    RunFor(1.5s);
    EXPECT_NEAR(view.NormalizedPosition(), 1, 1e-4);

    view.SetVelocity({0, 20000});
    RunFor(2s);
    // However fast it is thrown, it comes to rest at the far end of its range of 2000.
    EXPECT_NEAR(view.Content().AnchoredPosition().y, 2000, 0.3);
    EXPECT_TRUE(StaysStill());
}

TEST_F(UiTest, TheWheelScrollsAndStopsAtTheEnd)
{
    ScrollView& view = AddScrollView().SetWheelStep(100);
    Vec2 reported(0, 0);
    view.ValueChanged.Add([&](Vec2 position) { reported = position; });
    Wheel(Middle, -5);
    RunFor(1s);
    // Five steps of 100 are a quarter of the range, and 1 stands for the top: 1 - 500 / 2000 =
    // 0.75.
    EXPECT_NEAR(reported.y, 0.75, 1e-4);
    Wheel(Middle, 50);
    RunFor(1s);
    EXPECT_NEAR(reported.y, 1, 1e-4);
    EXPECT_TRUE(StaysStill());
}

TEST_F(UiTest, AGroupKeepsOneToggleOn)
{
    auto& group = CanvasNode().Add<ToggleGroup>();
    std::vector<int> reports;
    std::vector<Toggle*> toggles;
    for (const int number : {1, 2}) {
        // The starting state is set before the listener is added, so it does not appear among the
        // reports.
        toggles.push_back(&AddNode({100, 100}, {200 * number, 0}).Add<Toggle>().SetGroup(group).SetOn(number == 1));
        toggles.back()->ValueChanged.Add([&, number](bool on) { reports.push_back(on ? number : -number); });
    }
    RunFrames();
    Tap(toggles[1]->Owner());
    Tap(toggles[1]->Owner());
    toggles[0]->SetInteractable(false);
    Tap(toggles[0]->Owner());
    // The old toggle goes off before the new one reports itself on. The second tap on the lit
    // toggle and the tap on the disabled one add nothing.
    EXPECT_THAT(reports, ElementsAre(-1, 2));
}

TEST_F(UiTest, ASliderFollowsItsHandle)
{
    Node& track = AddNode({400, 40});
    Node& fill = track.AddChild();
    Node& handle = track.AddChild();
    auto& slider = track.Add<Slider>().SetFill(fill).SetHandle(handle).SetValue(7);
    RunFrames();
    Drag(handle.WorldPosition(), Middle - Vec2(100, 0));
    // The track reaches 200 to the left of its middle, so a handle 100 left of it stands at 100 /
    // 400.
    EXPECT_EQ(slider.Value(), 0.25f);
    EXPECT_EQ(fill.Size().x, 100);
}

TEST_F(UiTest, ADropdownOpensOnScreenAndReportsThePick)
{
    // The node's centre is 80 above the bottom of the screen, too low for a list of three to open
    // below it.
    Node& node = AddNode({300, 80}, {0, -880});
    Text& caption = node.AddChild().Add<Text>();
    auto& dropdown = node.Add<Dropdown>().SetOptions({{"a"}, {"b"}, {"c"}}).SetCaption(caption);
    std::vector<int> picks;
    dropdown.ValueChanged.Add([&](int value) { picks.push_back(value); });
    RunFrames();

    Tap(node);
    Tap(*CanvasNode().FindDescendant("Option2"));
    EXPECT_EQ(caption.GetText(), "c");
    Tap(node);
    // A tap elsewhere closes the list without a pick, as the final list of picks shows.
    Tap({10, 1900});
    EXPECT_EQ(CanvasNode().Find("DropdownList"), nullptr);
    // A value below the first option is taken as 0, and setting it from code is reported too.
    dropdown.SetValue(-5);
    EXPECT_THAT(picks, ElementsAre(2, 0));
}

TEST_F(UiTest, AnInputFieldEditsWholeCharactersWithinItsLimit)
{
    Node& node = AddNode({200, 80});
    Text& label = node.AddChild().Stretch().Add<Text>();
    Node& placeholder = node.AddChild();
    auto& field = node.Add<InputField>().SetLabel(label).SetPlaceholder(placeholder).SetCharacterLimit(4);
    std::vector<std::string> ended;
    field.EditEnded.Add([&](const std::string& text) { ended.push_back(text); });
    RunFrames();

    Type("unheard");
    Tap(node);
    // The line break is dropped and the limit of four counts characters, not bytes, which leaves
    // "a麻将b". Left and Backspace then remove one whole three-byte character from before the "b".
    Type("a\n麻将bcd");
    PressKey(Key::Left);
    PressKey(Key::Backspace);
    Type("<");
    PressKey(Key::Enter);
    EXPECT_THAT(ended, ElementsAre("a麻<b"));
    EXPECT_FALSE(placeholder.IsActive());

    // A limit of 0 means no limit. The filter keeps a leading minus and digits, so the text
    // becomes "-12".
    field.SetCharacterLimit(0).SetContent(InputContent::Integer).SetText("-1x2-");
    field.BeginEdit();
    Type("345678901234567890");
    // The number is too large for a signed 64-bit integer, so the field has to keep it as text.
    EXPECT_EQ(field.GetText(), "-12345678901234567890");
    // The label shows the end of the text, where the caret is, cut to what fits in 200.
    EXPECT_THAT(label.GetText(), testing::EndsWith("7890"));
    EXPECT_LE(label.PreferredWidth(), 200);
    // Hiding a field during an edit ends the edit, which brings the second report.
    node.SetActive(false);
    RunFrames();
    EXPECT_EQ(ended.size(), 2u);
}

} // namespace
} // namespace mahjong
