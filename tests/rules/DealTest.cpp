/*
 * Deals, traps and shuffles small hand-built layouts and compares the resulting faces and places
 * with exact or bounded expectations. The generators start from seed 1, so a failing round can be
 * repeated. Most tests go through DealFaces or ShuffleBoard, while Plant hands one trap pattern
 * straight to RandomDeadMode and returns what it laid. NeverDealt serves twice: DealFaces must
 * give up on it, and ShuffleBoard must then fall back to a row.
 */
#include "rules/Deal.h"

#include "core/Random.h"
#include "rules/DealInProgress.h"
#include "rules/FacePool.h"
#include "rules/Shuffle.h"
#include "rules/Traps.h"
#include "support/Layouts.h"

#include <gtest/gtest.h>

namespace mahjong {
namespace {

/// Accepted by CanShuffle, yet every deal ends on the stack of two.
const CardPositions NeverDealt{{0, 0, 0}, {2, 0, 0, CardType::Flip}, {0, 2, 0}, {1, 1, 1}, {1, 1, 2}, {8, 0, 0}};

// Returns one face for each place, in the order of the cards, with 0 where the pattern laid
// nothing. The pool holds only faces 1 and 2, four of each, so the lists may name no other face.
std::vector<int> Plant(TrapPattern pattern, const CardPositions& cards, std::vector<int> fourLists)
{
    Random random(1);
    const std::vector pool{1, 1, 1, 1, 2, 2, 2, 2};
    DealInProgress deal(pool, cards, {cards, 2});
    RandomDeadMode(pattern, fourLists, deal, random);
    // As many faces must leave the pool as places leave the undealt set: 8 - 4 == 4 - 0 for a full
    // row of four, and 8 - 8 == 4 - 4 when nothing is laid.
    EXPECT_EQ(pool.size() - deal.valueList.size(), cards.size() - deal.undealt.PresentCount());
    return deal.valueGroup;
}

} // namespace

TEST(Deal, UsesExactlyThePoolWithOrWithoutTraps)
{
    const GameLevel level = test::Pyramid(8, 7, 4);
    Random random(1);
    for (int round = 0; round < 90; ++round) {
        const std::vector<int> pool = ResolveLevel(GameMode::Main, level, random);
        const int traps = round % 3;
        const auto deal = DealFaces(pool, level.cardList, level.groupCount, random, {.trapCount = traps});
        ASSERT_TRUE(deal);
        EXPECT_EQ(test::CountFaces(deal->faces), test::CountFaces(pool));
        // Each entry of the order is a pair, so what remains of the pool are the tiles that traps
        // laid outside it. A trap takes four tiles, and one of them may take only two: two traps
        // leave 8 or 6.
        const auto trapped = std::ssize(pool) - 2 * std::ssize(deal->order);
        EXPECT_TRUE(trapped == 4 * traps || (traps > 0 && trapped == 4 * traps - 2)) << trapped;
    }
}

TEST(Deal, StartsFromTheHighestFreeLayerAndPrefersANearTwin)
{
    // All six tiles are free, and index 5 alone stands on layer 2, so it has to go first. Its
    // partner must be one of the tiles at x 0 and 13; those at 40 and 44 are too far away.
    const CardPositions cards{{0, 0, 0}, {13, 0, 0}, {40, 0, 0}, {44, 0, 0}, {14, 4, 1}, {0, 4, 2}};
    Random random(1);
    for (int round = 0; round < 20; ++round) {
        const Deal deal = *DealFaces(std::vector{1, 2, 3, 1, 2, 3}, cards, 3, random);
        EXPECT_EQ(deal.order[0].first, 5u);
        EXPECT_LE(deal.order[0].second, 1u);
    }
}

TEST(Deal, FreePlacesNarrowToTheNearOnesOnlyWhenTheyMakeAPair)
{
    // Seen from x 0, the tile at 13 is near and the two make a pair, so the one at 40 drops out.
    // Seen from 40, only that tile itself is near, which makes no pair, so all three stay.
    const CardPositions cards{{0, 0, 0}, {13, 0, 0}, {40, 0, 0}};
    EXPECT_EQ(GetAllShowedPosition(cards, 1, cards[0]), (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(GetAllShowedPosition(cards, 1, cards[2]), (std::vector<std::size_t>{0, 1, 2}));
}

TEST(Deal, FixedFacesGoOnTheirPointsAndMissingPointsLeaveNoTileBlank)
{
    for (std::size_t present = 0; present <= 4; ++present) {
        const FixedFaces fixed = FixedFacesOf(4);
        GameLevel level{.id = 4, .groupCount = 3, .cardList = {}};
        level.cardList.assign(fixed.points.begin(), fixed.points.begin() + static_cast<std::ptrdiff_t>(present));
        // The filler tiles take their x from the list's size, so no two of them share a place,
        // however many fixed points came before.
        while (level.cardList.size() < 16)
            level.cardList.push_back({2 * static_cast<int>(level.cardList.size()), -4, 0});

        Random random(1);
        const std::vector<int> pool = ResolveLevel(GameMode::Main, level, random);
        const auto deal = DealFaces(pool, level.cardList, 3, random, {.fixed = fixed});
        ASSERT_TRUE(deal) << present;
        EXPECT_EQ(test::CountFaces(deal->faces), test::CountFaces(pool));
        // Only whole pairs of fixed faces are certain: with three points present, 3 / 2 * 2 is 2,
        // and the third point may carry another face.
        for (std::size_t i = 0; i < present / 2 * 2; ++i)
            EXPECT_EQ(deal->faces[i], 35);
    }
}

TEST(Deal, GivesUpOnWhatCannotBeDealt)
{
    Random random(1);
    // The first layout has the right number of tiles but can't be dealt. The other two fail on the
    // count: four faces for three places, then two faces for four.
    EXPECT_FALSE(DealFaces(std::vector{1, 1, 2, 2, 3, 3}, NeverDealt, 3, random));
    EXPECT_FALSE(DealFaces(std::vector{1, 1, 2, 2}, test::Row(3).cardList, 1, random));
    EXPECT_FALSE(DealFaces(std::vector{1, 1}, test::Row(4).cardList, 1, random));
}

TEST(Deal, TrapsFollowTheLevel)
{
    for (const auto& [level, traps] : {std::pair{4, 0}, {5, 1}, {10, 1}, {11, 0}, {12, 1}, {20, 2}, {29, 0}, {50, 2}})
        EXPECT_EQ(TrapCount(GameMode::Main, level), traps) << level;
    EXPECT_EQ(TrapCount(GameMode::Daily, 20), 1);
    EXPECT_EQ(TrapCount(GameMode::Act, 20), 0);
}

TEST(Traps, EachPatternPlacesItsFacesOrNothing)
{
    using Faces = std::vector<int>;
    const CardPositions row = test::Row(4).cardList;
    const CardPositions bridge{{0, 0, 0}, {2, 0, 0}, {1, 0, 1}};
    EXPECT_EQ(Plant(TrapPattern::ABAB, row, {1, 2}), (Faces{1, 2, 1, 2}));
    EXPECT_EQ(Plant(TrapPattern::AABB, row, {2, 1}), (Faces{2, 2, 1, 1}));
    // The tile at (1, 1, 1) lies over a corner of the first one, so these two take the pair and
    // the tile at x 4 keeps its 0.
    EXPECT_EQ(Plant(TrapPattern::ACoverA, {{0, 0, 0}, {4, 0, 0}, {1, 1, 1}}, {2}), (Faces{2, 0, 2}));

    const Faces crossed = Plant(TrapPattern::ACoverBAndBCoverA, {{0, 0, 0}, {0, 0, 1}, {4, 0, 0}, {4, 0, 1}}, {1, 2});
    // Either stack may get the 1 underneath, so both mirror images count as right.
    EXPECT_TRUE(crossed == (Faces{1, 2, 2, 1}) || crossed == (Faces{2, 1, 1, 2}));

    // A pattern that lacks a second face, a covering tile or a second covered place must leave the
    // board untouched, so all values stay 0.
    EXPECT_EQ(Plant(TrapPattern::ABAB, row, {1}), Faces(4));
    EXPECT_EQ(Plant(TrapPattern::ACoverA, row, {1}), Faces(4));
    EXPECT_EQ(Plant(TrapPattern::ACoverBAndBCoverA, bridge, {1, 2}), Faces(3));
}

TEST(Traps, OnlyAStackOfThreeEqualFacesIsBrokenUp)
{
    // Indices 3, 1 and 2 form the stack from the bottom up, and index 0 stands apart at x 8.
    const CardPositions cards{{8, 0, 0}, {0, 0, 1}, {1, 1, 2}, {0, 0, 0}};
    Random random(1);
    int swaps = 0;
    for (int round = 0; round < 40; ++round) {
        std::vector two{5, 5, 6, 5}, three{6, 5, 5, 5};
        BreakUpTripleStack(cards, two, random);
        BreakUpTripleStack(cards, three, random);
        EXPECT_EQ(two, (std::vector{5, 5, 6, 5}));
        // The swap looked for exchanges the stack's bottom tile, index 3, with the loose one,
        // index 0. One such round in forty is enough, because the outcome of a single round isn't
        // fixed.
        swaps += three == std::vector{5, 5, 5, 6};
    }
    EXPECT_GT(swaps, 0);
}

TEST(Shuffle, KeepsThePlacesWhenItCanAndOtherwiseLaysARowOfTheSameKinds)
{
    Random random(1);
    const CardPositions pyramid = test::Pyramid(3, 2, 2).cardList;
    EXPECT_EQ(ShuffleBoard(pyramid, std::vector{1, 1, 2, 2, 3, 3, 4, 4}, 2, random).cardList, pyramid);

    // The upper tile hides its only partner, so the stack can't be kept. The row starts at the
    // first tile's place, the second moves two half-tiles to the right, and the flip type stays
    // with its tile.
    const CardPositions stack{{3, 1, 0, CardType::Flip}, {3, 1, 1}};
    EXPECT_EQ(ShuffleBoard(stack, std::vector{9, 9}, 2, random).cardList,
              (CardPositions{{3, 1, 0, CardType::Flip}, {5, 1, 0}}));

    ASSERT_TRUE(CanShuffle(NeverDealt, 3));
    const ShuffledBoard board = ShuffleBoard(NeverDealt, std::vector{1, 1, 2, 2, 3, 3}, 3, random);
    EXPECT_TRUE(board.isRow);
    // The row's faces mirror each other, so its two free ends match at each step: the 1s, then the
    // 2s, then the 3s.
    EXPECT_EQ(board.faces, (std::vector{1, 2, 3, 3, 2, 1}));
    EXPECT_EQ(board.cardList[1], (CardPosition{2, 0, 0, CardType::Flip}));
}

} // namespace mahjong
