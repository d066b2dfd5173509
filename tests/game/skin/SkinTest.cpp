/*
 * Puts skin widgets on a bare canvas node, lets frames or time pass, then checks what a player
 * would meet. Button tests measure touch reach and caption layout in world positions. Chest and
 * burst tests look on either side of the moment when something must change.
 */
#include "game/skin/Skin.h"

#include "support/EngineTest.h"

namespace mahjong {
namespace {

using SkinTest = EngineTest;

TEST_F(SkinTest, ASmallButtonAnswersOverAFingersWidth)
{
    Button& link = Skin::AddLink(CanvasNode(), "link", "Terms", {0, 0, 80, 50});
    int clicks = 0;
    link.Clicked.Add([&] { ++clicks; });
    RunFrames();

    const Vec2 center = link.Owner().WorldPosition();
    // Half the button is 40 by 25, so this tap lies 18 and 33 outside it and must still count. The
    // next, 64 from the centre, must miss.
    Tap(center + Vec2(58, -58));
    EXPECT_EQ(clicks, 1);
    Tap(center + Vec2(0, 64));
    EXPECT_EQ(clicks, 1);
}

TEST_F(SkinTest, ACaptionStaysCentredWithItsIconAndInsideTheButton)
{
    ButtonTouchEffect& button = Skin::AddButton(CanvasNode(), "button", "", Skin::Gold, {0, 0}, "icons/video");
    Text& caption = Skin::CaptionOf(button);
    Node& icon = Skin::IconOf(button).Owner();
    const Rect face = button.Owner().WorldRect();

    for (const char* text : {"Go", "Collect it all twice", "看视频领取双倍奖励"}) {
        SCOPED_TRACE(text);
        caption.SetText(text);
        RunFrames();
        const Rect words = caption.Owner().WorldRect();
        EXPECT_EQ(caption.Layout().lines.size(), 1u);
        EXPECT_GE(caption.Layout().fontSize, Skin::SmallestText);
        EXPECT_LE(icon.WorldRect().max.x, words.min.x);
        EXPECT_LT(words.max.x, face.max.x);
        // Equal margins outside icon and words mean that the pair is centred as one.
        EXPECT_NEAR(icon.WorldRect().min.x - face.min.x, face.max.x - words.max.x, 1);
    }

    icon.SetActive(false);
    RunFrames();
    EXPECT_NEAR(caption.Owner().WorldPosition().x, face.Center().x, 1);
}

TEST_F(SkinTest, AChestOpensOnTimeEachTimeItIsShown)
{
    Node& chest = Skin::AddOpeningChest(CanvasNode(), "chest", "red", {});
    const Node& openLid = *chest.FindDescendant("openlid");
    for (int showing = 0; showing < 2; ++showing) {
        RunFor(Skin::ChestOpensAfter - 0.1s);
        EXPECT_FALSE(openLid.IsActive());
        RunFor(0.2s);
        EXPECT_TRUE(openLid.IsActive());
        // Showing it again must shut the lid and restart the wait, or the second pass fails.
        chest.SetActive(false).SetActive(true);
    }
}

TEST_F(SkinTest, APlayedBurstLeavesNothingBehind)
{
    Skin::PlayBurst(CanvasNode());
    RunFor(0.2s);
    EXPECT_EQ(CanvasNode().ChildCount(), 1);
    RunFor(1s);
    EXPECT_EQ(CanvasNode().ChildCount(), 0);
}

} // namespace
} // namespace mahjong
