/*
 * Checks the arithmetic that turns half-tile coordinates into screen positions, fits a board to
 * the screen and plans the path of a matched pair. Expected values are written out as numbers, so
 * a change to tile size, spacing or layer shift shows up here first.
 */
#include "rules/Geometry.h"

#include "support/Layouts.h"

#include <gtest/gtest.h>

namespace mahjong {

TEST(Geometry, HigherLayersShiftUpAndLeft)
{
    // Two half-tiles make a step of 190 across. A layer shifts a tile by 20 left and 20 up, so one
    // half-tile of 120 on layer 2 gives 120 + 2 * 20 = 160.
    EXPECT_EQ(HomePosition({2, 0, 0}), Vec2(190, 0));
    EXPECT_EQ(HomePosition({0, 1, 2}), Vec2(-40, 160));
}

TEST(Geometry, TheFitTakesTheTighterDirectionAndCentresTheBoard)
{
    const CardPositions tenByNine{{0, 0, 0}, {8, 7, 0}};
    EXPECT_FLOAT_EQ(FitBoard(tenByNine)->scale, 1.0f);
    EXPECT_EQ(FitBoard(tenByNine)->position, Vec2(-380, 60 - 420));
    EXPECT_FLOAT_EQ(FitBoard(tenByNine, {.width = 1440})->scale, 1.1f);
    EXPECT_FLOAT_EQ(FitBoard(tenByNine, {.unsafeHeight = 257})->scale, 0.88f);
    EXPECT_FALSE(FitBoard({}));
}

TEST(Geometry, TheBoardCentresOnTheSafeAreaWhateverItsBands)
{
    const CardPositions tenByNine{{0, 0, 0}, {8, 7, 0}};
    struct Case {
        float top, bottom, shift;
    };
    // The shift is half the difference of the bands, (bottom - top) / 2: bands of 40 and 120 give
    // 40. The scale depends only on their sum.
    for (const auto [top, bottom, shift] : {Case{0, 0, 0}, Case{120, 120, 0}, Case{200, 0, -100}, Case{40, 120, 40}}) {
        const BoardFit fit = FitBoard(tenByNine, {.unsafeHeight = top + bottom, .unsafeTop = top}).value();
        EXPECT_FLOAT_EQ(fit.scale, FitBoard(tenByNine, {.unsafeHeight = top + bottom})->scale) << top;
        EXPECT_FLOAT_EQ(fit.position.y, 60 - 420 * fit.scale + shift) << top << " " << bottom;
    }
}

TEST(Geometry, RowsAndColumnsOfAnyLengthStayOnScreen)
{
    for (int count = 1; count <= 144; ++count) {
        const float length = static_cast<float>(count - 1);
        for (const float width : {1080.0f, 1440.0f, 3413.0f}) {
            const float scale = FitBoard(test::Row(count).cardList, {.width = width})->scale;
            // A row of n tiles spans n - 1 steps of 190 plus one tile of 203. The small allowance
            // absorbs float rounding.
            EXPECT_LE((length * 190 + 203) * scale, width + 0.01f) << count;
        }
        EXPECT_LE((length * 240 + 257) * FitBoard(test::Pyramid(1, count, 1).cardList)->scale, 1330) << count;
    }
}

TEST(Geometry, APairSwingsWiderWhenItIsCloseButNeverOffScreen)
{
    EXPECT_EQ(PlanPairFlight({60, 0}, {0, 100}, -540, 540).left, -300);
    EXPECT_EQ(PlanPairFlight({100, 0}, {0, 100}, -540, 540).left, -200);

    const PairFlight atEdge = PlanPairFlight({-400, 0}, {500, 100}, -540, 540);
    EXPECT_EQ(atEdge.left, -540);
    EXPECT_EQ(atEdge.right, 540);
    // The x lies midway between the two limited ends, -540 and 540; midway between the tiles it
    // would be 50.
    EXPECT_EQ(atEdge.centre, Vec2(0, 50));
    EXPECT_FLOAT_EQ(atEdge.slideSeconds, 0.108f);
}

} // namespace mahjong
