/*
 * Plays the tutorials on real boards, checking which tiles take a tap, when the shade over the
 * board goes and what a restart keeps.
 */
#include "support/BoardTest.h"

#include "game/board/GuideController.h"

namespace mahjong {

using Guide = BoardTest;

TEST_F(Guide, TheFirstBoardTakesOnlyTheTileUnderTheHand)
{
    Enter();
    EXPECT_FALSE(IsShown("m_BtnHint"));
    // The hand points at the tile at -1 first, so this tap, the back button and the drag below
    // must all leave the board as it was.
    Tap(At(1, 0));
    EXPECT_FALSE(At(1, 0).isSelected());
    Game().Back();
    EXPECT_TRUE(Level().IsInPlay());

    TestPlayer(Game()).Drag(At(-1, 0), At(1, 0));
    Tap(At(-1, 0));
    EXPECT_TRUE(At(-1, 0).isSelected());
    EXPECT_EQ(Board().cardGroup()->m_GuideEffectObj->LocalPosition(), Vec2(179.7f, -188));
    Tap(At(1, 0));
    EXPECT_EQ(GuideController::Instance().guideStep(), 1);

    Game().Wait(2s);
    Enter();
    EXPECT_EQ(Board().RemainingCardCount(), 2) << "an interrupted tutorial starts over";
    EXPECT_EQ(Store().GetString(LevelHistoryData::FirstBoardKey), "");
}

TEST_F(Guide, ANewLevelFourPointsOutItsFlowersUntilTheFirstPair)
{
    StartLevel(4);
    for (const CardPosition& point : CardConstant::FourLevelPointLists)
        EXPECT_EQ(At(point.x, point.y, point.layer).Value(), CardConstant::FlowerFace);
    EXPECT_TRUE(IsShown("m_CtnFourMask"));
    EXPECT_TRUE(GuideController::Instance().m_IsSpecialCardGuide);

    Take(At(-5, 2, 2), At(3, 2, 2));
    EXPECT_FALSE(IsShown("m_CtnFourMask"));
    EXPECT_FALSE(GuideController::Instance().m_IsSpecialCardGuide);
    Enter();
    EXPECT_FALSE(IsShown("m_CtnFourMask"));
}

TEST_F(Guide, AHintIsNeverLeftUnderTheShade)
{
    StartLevel(4);
    ASSERT_TRUE(Board().UseHintProp());
    // Both outcomes are allowed: the shade stays if the hint marks the flowers, which it leaves
    // visible, and has to go if the hint marks another pair.
    EXPECT_EQ(IsShown("m_CtnFourMask"), At(-5, 2, 2).isHinted());
}

} // namespace mahjong
