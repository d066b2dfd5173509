#include "rules/Score.h"

#include <gtest/gtest.h>

namespace mahjong {

TEST(Score, APairIsWorthItsFaceGroupTimesTheCombo)
{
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

} // namespace mahjong
