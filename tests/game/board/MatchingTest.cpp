/*
 * These tests play tile matching on a real board through taps, drags and button presses, then
 * check the score, the selection, the tile positions and the saved game. Each test lays out its
 * tiles with Start, which takes positions and faces in matching order, or with StartLoose, which
 * takes faces alone. Take stands for picking two tiles, and Settle or a timed Wait lets movement
 * run on before positions are compared. Tests that look at something in mid-flight skip Settle on
 * purpose, so the order and length of the waits are part of what they check.
 */
#include "support/BoardTest.h"

#include "engine/text/Text.h"
#include "foundation/storage/SettingModule.h"
#include "rules/CardConstant.h"

namespace mahjong {

using testing::Contains;
using Matching = BoardTest;

TEST_F(Matching, PairsInARowMultiplyTheScoreUntilASelectionIsChanged)
{
    StartLoose({5, 5, 36, 36, 30, 30, 1, 1, 2, 2, 3, 3});
    Take(Loose(0), Loose(1));
    EXPECT_EQ(Board().Score(), 6);
    // The two tiles of face 36 carry different special values and still match, so matching can't
    // rest on that value.
    EXPECT_NE(Loose(2).SpecialValue(), Loose(3).SpecialValue());
    Take(Loose(2), Loose(3));
    EXPECT_FALSE(IsShown("m_ComboEffect"));
    Take(Loose(4), Loose(5));
    // The three pairs in a row add up to 6 + 18 + 120 = 144, and the combo effect that was still
    // hidden after the second pair shows from the third.
    EXPECT_EQ(Board().Score(), 6 + 18 + 120);
    EXPECT_TRUE(IsShown("m_ComboEffect"));

    // Faces 1 and 2 don't match, so the selection moves on to the second tile. That alone ends the
    // row: the combo count falls to 0 while the maximum stays at 3.
    Take(Loose(6), Loose(8));
    EXPECT_FALSE(Loose(6).isSelected());
    EXPECT_TRUE(Loose(8).isSelected());
    EXPECT_EQ(Board().ComboCount(), 0);
    EXPECT_EQ(Board().MaxComboCount(), 3);
    EXPECT_FALSE(IsShown("m_ComboEffect"));

    Tap(Loose(8));
    EXPECT_FALSE(Loose(8).isSelected());
    EXPECT_EQ(Saved()->valueList, (std::vector{1, 1, 2, 2, 3, 3}));
}

TEST_F(Matching, ABlockedTileOnlyComplainsUntilItsNeighbourIsGone)
{
    // The tile at x = 2 has neighbours at 0 and 4, so it is shut in from both sides. Taking the
    // outer pair of face 1 opens its left side, which is enough to free it.
    Start({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {6, 0, 0}}, {1, 2, 2, 1});
    Tap(At(2, 0));
    EXPECT_FALSE(At(2, 0).isSelected());
    EXPECT_TRUE(IsShown("m_CoverTips"));
    EXPECT_THAT(PlayedSounds(), Contains(testing::HasSubstr("mahjong_not_selectable")));

    Tap(At(6, 0));
    Settle();
    // The selected tile rests 47.5 aside along x, while the blocked one must be back exactly where
    // it started.
    EXPECT_EQ(At(6, 0).Owner().LocalPosition(), At(6, 0).GetOriPos() + Vec2(47.5f, 0));
    EXPECT_EQ(At(2, 0).Owner().LocalPosition(), At(2, 0).GetOriPos());
    Tap(At(0, 0));
    EXPECT_FALSE(At(2, 0).IsCover());
    EXPECT_EQ(Board().MatchCount(), 1);
}

TEST_F(Matching, ATileThatIsFreedAndTappedWhileItShakesEndsUpInItsPlace)
{
    Start({{0, 0, 0}, {0, 0, 1}, {4, 0, 0}, {8, 0, 0}}, {1, 2, 2, 1});
    // The complaint is started directly on the covered tile, and there is no Settle before the
    // tap. Removing the tile above it and selecting it therefore both happen while it may still be
    // shaking, and the shake must not leave it off its place.
    Board().ClickCoverCard(At(0, 0));
    Take(At(0, 0, 1), At(4, 0));
    Tap(At(0, 0));
    Settle();
    EXPECT_TRUE(At(0, 0).isSelected());
    EXPECT_EQ(At(0, 0).Owner().LocalPosition(), At(0, 0).GetOriPos());
}

TEST_F(Matching, ADragMatchesAFreeTwinWithinATilesWidthAndOtherwiseGoesHome)
{
    Start({{0, 0, 0}, {6, 0, 0}, {0, -4, 0}, {4, -4, 0}, {4, -4, 1}, {8, -4, 0}}, {1, 1, 2, 2, 3, 3});
    const auto dragBeside = [&](const Card& card, const Card& twin, float distance) {
        // The distance is given in board units and scaled to those of the drag, so the limits
        // below hold whatever scale the board was fitted to.
        const Vec2 aside(distance * Board().Owner().Scale().x, 0);
        Game().Drag(Game().PointOf(card.Owner()), Game().PointOf(twin.Owner()) - aside);
        Settle();
    };
    // This twin lies under the tile on layer 1, so even a drop right on top of it must not match.
    // The count of six after the next drag covers both attempts.
    dragBeside(At(0, -4), At(4, -4), 0);
    dragBeside(At(0, 0), At(6, 0), 192);
    ASSERT_EQ(Board().RemainingCardCount(), 6);
    EXPECT_TRUE(At(0, 0).isSelected());
    EXPECT_EQ(At(0, 0).Owner().LocalPosition(), At(0, 0).GetOriPos());
    EXPECT_EQ(At(0, 0).Owner().Parent()->Name(), "Card_0");
    EXPECT_FALSE(Board().IsPointCardDown());

    // A gap of 192 failed and 188 matches, which pins the reach of a drag between the two.
    dragBeside(At(0, 0), At(6, 0), 188);
    EXPECT_EQ(Board().RemainingCardCount(), 4);
    EXPECT_EQ(Saved()->DragMatchCount, 1);
}

TEST_F(Matching, AFlipTileShowsItsFaceWhileSelectedAndOnceTaken)
{
    Start({{0, 0, 0, CardType::Flip}, {4, 0, 0, CardType::Flip}, {0, 2, 0}, {4, 2, 0}}, {1, 1, 2, 2});
    const auto showsBack = [](const Card& card) { return card.Owner().FindDescendant("BackBg")->IsActive(); };
    Card &left = At(0, 0), &right = At(4, 0);
    Tap(left);
    Settle();
    EXPECT_FALSE(showsBack(left));
    // Face 2 doesn't match face 1, so the selection passes to this tile and the flip tile turns
    // its back up again.
    Tap(At(0, 2));
    Settle();
    EXPECT_TRUE(showsBack(left));

    Take(left, right);
    Game().Wait(0.25s);
    EXPECT_FALSE(showsBack(left) || showsBack(right));
}

TEST_F(Matching, TheLastTwoTilesMatchByThemselvesEvenWhenStacked)
{
    Start({{0, 0, 0}, {0, 0, 1}, {4, 0, 0}, {8, 0, 0}}, {1, 1, 2, 2});
    Take(At(4, 0), At(8, 0));
    EXPECT_TRUE(WaitForPanel("SuccessContent"));
    // The pair that goes by itself doesn't continue the row: the total is 6 + 6, where a second
    // pair in a row would have made it 6 + 12.
    EXPECT_EQ(Board().Score(), 12);
    EXPECT_EQ(Level().LevelID(), PlainLevel + 1);
}

TEST_F(Matching, TheLastPairDoesNotOutliveItsBoard)
{
    // These two tiles are the last pair from the start, so their own match is already due when the
    // player leaves. The wait gives it time to go off, and neither the level nor the saved tiles
    // may change.
    Start({{0, 0, 0}, {0, 0, 1}}, {1, 1});
    Press("m_BtnHome");
    Game().Wait(3s);
    EXPECT_EQ(Store().GetInt("CurrentLevel"), PlainLevel);
    EXPECT_EQ(Saved()->valueList.size(), 2u);
}

TEST_F(Matching, EachFlyingPairShowsItsOwnScore)
{
    StartLoose({1, 1, 30, 30, 2, 2});
    Take(Loose(0), Loose(1));
    Take(Loose(2), Loose(3));
    ASSERT_TRUE(Board().UseUndoProp());
    ASSERT_TRUE(Board().UseUndoProp());
    // Both pairs are undone before their tips are read. The score is back to 0 by then, so a tip
    // has to keep the amount of its own match rather than look it up on the board.
    Game().Wait(0.6s);

    std::vector<std::string> tips;
    for (const Text* text : Board().Owner().GetAllInChildren<Text>()) {
        if (text->IsActiveAndEnabled())
            tips.push_back(text->GetText());
    }
    EXPECT_THAT(tips, testing::UnorderedElementsAre("+6", "+12"));
    EXPECT_EQ(Board().Score(), 0);
}

TEST_F(Matching, TheBoardFollowsTheWindowAndZoomsInOnlyWithAutoFit)
{
    StartLoose({1, 2, 2, 1, 3, 4, 4, 3});
    const float fitted = Board().Owner().Scale().x;
    Take(Loose(0), Loose(3));
    Take(Loose(4), Loose(7));
    Game().Wait(2s);
    EXPECT_EQ(Board().Owner().Scale().x, fitted);

    // A new window size refits the board at once, without a tile being taken, whereas the two
    // pairs above left the scale alone.
    Game().Host().Resize({1440, 1920});
    Settle();
    EXPECT_FLOAT_EQ(Board().Owner().Scale().x, fitted + 0.18f);

    SettingModule::Instance().SetAutoFitState(true);
    Take(Loose(1), Loose(2));
    Game().Wait(2s);
    EXPECT_FLOAT_EQ(Board().Owner().Scale().x, 1.2f);
}

TEST_F(Matching, ATallBoardStaysBetweenTheReadOutsAndThePropsUnderANotch)
{
    for (const Insets unsafe : {Insets{}, Insets{.top = 150}, Insets{.bottom = 150}}) {
        // The insets are set before Start and the game is quit at the end of each round, so every
        // round begins with its own unsafe area.
        m_Options.engine.unsafeArea = unsafe;
        CardPositions column;
        for (int y = 0; y < 16; y += 2)
            column.push_back({0, y, 0});
        Start(column, {1, 1, 2, 2, 3, 3, 4, 4});

        // The bounds of a segment one unit high give the world height of a board unit. Multiplied
        // by the pivot inset, that is the distance from a tile's pivot to its edge, used here both
        // upwards and downwards.
        const float reach =
            CardConstant::CardPivotInsetTop * Board().Owner().WorldTransform().Bounds({{0, 0}, {0, 1}}).Height();
        const float boardTop = At(0, 14).Owner().WorldPosition().y + reach;
        const float boardBottom = At(0, 0).Owner().WorldPosition().y - reach;
        EXPECT_LT(boardTop, Game().Find("GamePanel/m_LabelScorePlate")->WorldRect().min.y) << unsafe.top;
        EXPECT_GT(boardBottom, Game().Find("GamePanel/m_BtnHint")->WorldRect().max.y) << unsafe.bottom;
        Quit();
    }
}

} // namespace mahjong
