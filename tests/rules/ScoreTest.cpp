/*
 * Pins down the points for a pair, the highest score for a layout size and the test of whether a
 * contest count can be true for a board.
 */
#include "rules/Score.h"

#include <gtest/gtest.h>

#include <vector>

namespace mahjong {

TEST(Score, APairIsWorthItsFaceGroupTimesTheCombo)
{
    // The values are products: 6 * 1, 6 * 2, 40 * 3 and 9 * 2.
    EXPECT_EQ(PairScore(27, 1), 6);
    EXPECT_EQ(PairScore(28, 2), 12);
    EXPECT_EQ(PairScore(34, 3), 120);
    EXPECT_EQ(PairScore(35, 2), 18);
}

TEST(Score, TheMaximumGrowsWithTheLayout)
{
    for (const auto& [cards, score] : {std::pair{2, 18}, {6, 18}, {7, 108}, {8, 108}, {9, 207}, {144, 27342}})
        EXPECT_EQ(CalculateMaxScore(cards), score) << cards;
}

TEST(Score, ABoardCountsTheContestTilesThatItsDealHeld)
{
    const std::vector<int> faces{9, 9, 1, 1};
    // The count must match what is still on the board plus what may have been among the taken
    // tiles. Two 9s remain, so a count of 4 needs two taken and a count of 0 is impossible. Odd
    // and negative counts fail, and a larger deal allows more of one face: 6 passes with 200
    // taken, but not with 88.
    const struct {
        int face;
        int count;
        int taken;
        bool possible;
    } cases[] = {
        {9, 2, 0, true},
        {9, 4, 2, true},
        {9, 4, 0, false},
        {9, 1'000'000, 0, false},
        {9, 1'000'000, 90, false},
        {5, 2, 2, true},
        {5, 2, 0, false},
        {0, 0, 0, true},
        {0, 2, 2, false},
        {35, 2, 0, false},
        {-1, 0, 0, false},
        {9, -2, 0, false},
        {9, 2, -1, false},
        // What a deal holds of one face, and the pairs in which they leave.
        {5, 90, 100, false},
        {9, 90, 88, false},
        {9, 6, 88, false},
        {5, 4, 100, true},
        {9, 3, 88, false},
        {9, 0, 0, false},
        {5, 6, 200, true},
        {5, 8, 200, false},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(IsPossibleContestCount(each.face, each.count, faces, each.taken), each.possible)
            << each.face << " " << each.count << " " << each.taken;
    }
}

} // namespace mahjong
