/*
 * Draws face pools for rows of many sizes and counts how often each face occurs. The tests fix the
 * number of sets of four, the two special faces 35 and 36, the exact count of a target face and
 * the upper bound for ordinary faces. Sizes and levels are swept because both decide what a pool
 * holds.
 */
#include "rules/FacePool.h"

#include "core/Random.h"
#include "support/Layouts.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace mahjong {

TEST(FacePool, SetsOfFourAndSpecialFacesFollowSizeAndLevel)
{
    const struct {
        int id, cards, fours, flowers, seasons;
    } cases[] = {{100, 20, 0, 0, 0}, {100, 36, 2, 0, 0}, {100, 42, 4, 4, 4},  {4, 16, 1, 4, 0},
                 {5, 36, 2, 4, 0},   {7, 36, 2, 0, 4},   {100, 144, 36, 4, 4}};
    Random random(1);
    for (const auto& [id, cards, fours, flowers, seasons] : cases) {
        SCOPED_TRACE(testing::Message() << "level " << id << " with " << cards);
        GameLevel level = test::Row(cards);
        level.id = id;
        auto counts = test::CountFaces(ResolveLevel(GameMode::Main, level, random));
        EXPECT_EQ(std::ranges::count_if(counts, [](const auto& face) { return face.second == 4; }), fours);
        // A face that stands four times uses up two pairs, so 36 cards with two such sets hold 18
        // - 2 = 16 different faces. This check comes before the lookups below, since counts[35]
        // adds an entry when the face is missing.
        EXPECT_EQ(std::ssize(counts), cards / 2 - fours);
        EXPECT_EQ(counts[35], flowers);
        EXPECT_EQ(counts[36], seasons);
    }
}

TEST(FacePool, FitsAnyLayoutInPairsAndKeepsTheTarget)
{
    Random random(1);
    for (int cards = 2; cards <= 300; cards += 2) {
        // The middle value is about half the board, kept even: 10 cards give 4. For 2 cards it is
        // 0, and then the target face must not appear at all.
        for (const int targetCount : {2, cards / 4 * 2, cards}) {
            GameLevel level = test::Row(cards);
            level.targetType = 7;
            level.targetCount = targetCount;
            const std::vector<int> pool = ResolveLevel(GameMode::Act, level, random);
            ASSERT_EQ(std::ssize(pool), cards);
            ASSERT_EQ(std::ranges::count(pool, 7), targetCount);
            for (const auto& [face, count] : test::CountFaces(pool))
                ASSERT_EQ(count % 2, 0) << "face " << face << " of " << cards;
        }
    }
}

/// No pool passes the bound, early levels with a featured face among them, and the large ones reach it.
TEST(FacePool, NoOrdinaryFaceStandsMoreOftenThanTheMostOfAFace)
{
    Random random(1);
    for (int cards = 2; cards <= 300; cards += 2) {
        // Holds the highest count over fifteen pools, five draws for each of three levels, so that
        // the bound is tested against the worst of them.
        int most = 0;
        for (const int id : {100, 4, 7}) {
            GameLevel level = test::Row(cards);
            level.id = id;
            for (int draw = 0; draw < 5; ++draw) {
                for (const auto& [face, count] : test::CountFaces(ResolveLevel(GameMode::Main, level, random))) {
                    if (face <= CardConstant::OrdinaryFaceCount)
                        most = std::max(most, count);
                }
            }
        }
        ASSERT_LE(most, MostOfAnOrdinaryFace(cards)) << cards;
        if (cards > 120) { // From there on every face stands four times before the pairs go round again.
            EXPECT_EQ(most, MostOfAnOrdinaryFace(cards)) << cards;
        }
    }
}

} // namespace mahjong
