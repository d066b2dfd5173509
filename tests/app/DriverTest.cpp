/*
 * Boots the game with a page of five buttons, four of them out of a finger's reach for different
 * reasons, and checks which the driver lists and where taps land.
 */
#include "engine/scene/Canvas.h"
#include "engine/ui/Button.h"
#include "support/GameTest.h"

namespace mahjong {
namespace {

using DriverTest = GameTest;

TEST_F(DriverTest, ListsAndTapsOnlyWhatAFingerCouldReach)
{
    // Half the page's size, so positions in page units differ from screen pixels.
    m_Options.engine.screenSize = Vec2(540, 960);
    Boot();
    Node& page = Node::CreateRoot("Page").Add<Canvas>(Vec2(1080, 1920), 1000).Owner();
    MakeHittable(page);
    int taps = 0;
    const auto addButton = [&](const char* name, Vec2 offset) -> Button& {
        auto& button = page.AddChild(name).At(Anchor::TopLeft, offset).SetSize({200, 120}).Add<Button>();
        button.Clicked.Add([&taps] { ++taps; });
        return button;
    };
    addButton("m_Covered", {300, -400});
    // Added later at the same place, so it lies over m_Covered.
    addButton("m_Open", {300, -400});
    addButton("m_Locked", {300, -600}).SetInteractable(false);
    addButton("m_Inactive", {300, -800}).SetActive(false);
    addButton("m_OffScreen", {-300, -800});
    Game().Wait(0.1s);

    const auto buttons = Game().Buttons();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons[0].name, "m_Open");
    EXPECT_EQ(buttons[0].center, Vec2(300, 400));
    EXPECT_EQ(buttons[0].size, Vec2(200, 120));

    Game().Tap("Page/m_Open");
    // The button is centred on 300 and 200 wide, so it ends at 400: 390 hits and 410 misses. With
    // the tap by name that makes two.
    Game().Tap(Vec2(390, 450));
    Game().Tap(Vec2(410, 450));
    EXPECT_EQ(taps, 2);
    EXPECT_THROW(Game().Tap("Page/m_Inactive"), DriveError);
    EXPECT_THROW(Game().Tap("Page/m_OffScreen"), DriveError);
}

} // namespace
} // namespace mahjong
