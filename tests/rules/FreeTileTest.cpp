/*
 * Checks the rule for blocked tiles on single cases, then uses that rule to verify the tracker,
 * which keeps its state while tiles are removed and restored. A last test counts the pairs in a
 * list of faces.
 */
#include "rules/FreeTile.h"

#include "core/Random.h"
#include "support/Layouts.h"

#include <gtest/gtest.h>

namespace mahjong {

TEST(FreeTile, ATileIsBlockedFromAboveOrFromBothSides)
{
    // The tile asked about lies at (0, 0, 1) on a board of four layers. Coordinates are
    // half-tiles, so a neighbour at y 1 still touches its side and one at y 2 doesn't. Layer 4 is
    // beyond the count and is ignored.
    const struct {
        const char* what;
        CardPositions others;
        bool blocked;
    } cases[] = {
        {"one side", {{2, 0, 1}}, false},
        {"both sides, one half a tile up", {{2, 0, 1}, {-2, 1, 1}}, true},
        {"the left one a whole tile up", {{2, 0, 1}, {-2, 2, 1}}, false},
        {"neighbours on other layers", {{2, 0, 0}, {-2, 0, 2}}, false},
        {"a corner, two layers up", {{1, -1, 3}}, true},
        {"above, but beside", {{2, 0, 2}}, false},
        {"below", {{0, 0, 0}}, false},
        {"beyond the layer count", {{0, 0, 4}}, false},
    };
    for (const auto& [what, others, blocked] : cases)
        EXPECT_EQ(CheckCovered(others, {0, 0, 1}, 4), blocked) << what;
}

TEST(FreeTile, TheTrackerAgreesWithTheRuleWhileTilesComeAndGo)
{
    const GameLevel level = test::Pyramid(6, 5, 4);
    FreeTileTracker tracker(level.cardList, level.groupCount);
    Random random(1);
    for (int step = 0; step < 300; ++step) {
        const auto toggled = static_cast<std::size_t>(random.Range(0, static_cast<int>(level.cardList.size())));
        tracker.IsPresent(toggled) ? tracker.Remove(toggled) : tracker.Restore(toggled);

        CardPositions present;
        for (std::size_t i = 0; i < level.cardList.size(); ++i) {
            if (tracker.IsPresent(i))
                present.push_back(level.cardList[i]);
        }
        // A removed tile is never free, even with nothing around it, hence the presence test. The
        // list holds the tile itself too, which must not count as its own blocker.
        for (std::size_t i = 0; i < level.cardList.size(); ++i)
            ASSERT_EQ(tracker.IsFree(i), tracker.IsPresent(i) && !CheckCovered(present, level.cardList[i], 4));
    }
}

TEST(FreeTile, PairsAreCountedPerFace)
{
    // Three 1s give one pair, the single 2 gives none and four 3s give two.
    EXPECT_EQ(CountPairs(std::vector{1, 2, 1, 1, 3, 3, 3, 3}), 3);
}

} // namespace mahjong
