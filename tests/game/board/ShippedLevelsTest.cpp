/*
 * This test reads every level asset in the resources folder, deals faces to each level in it and
 * replays the deal pair by pair to prove that it can be cleared. The replay uses only CheckCovered
 * on the tiles still lying there, so a mistake in how the deal tracks free tiles can't hide
 * itself. The first bad level stops the test and is named by file and id.
 */
#include "core/Files.h"
#include "core/Json.h"
#include "core/Random.h"
#include "platform/Folders.h"
#include "rules/Deal.h"
#include "rules/FacePool.h"
#include "rules/FreeTile.h"

#include <gtest/gtest.h>

namespace mahjong {
namespace {

/// Judged by the plain rule, not by the tracker that the deal itself relies on.
bool IsClearedInDealingOrder(const GameLevel& level, const Deal& deal)
{
    CardPositions left = level.cardList;
    for (const auto& [first, second] : deal.order) {
        const CardPosition a = level.cardList[first], b = level.cardList[second];
        // Both tiles are checked before either is removed, since a pair is taken at once: a tile
        // that only its own partner covers doesn't count as free.
        if (deal.faces[first] != deal.faces[second] || CheckCovered(left, a, level.groupCount) ||
            CheckCovered(left, b, level.groupCount))
            return false;
        std::erase(left, a);
        std::erase(left, b);
    }
    // Tiles left over mean that the order doesn't reach the whole level, even if each of its pairs
    // could be taken.
    return left.empty();
}

} // namespace

TEST(ShippedLevels, EveryOneIsPlayableAndEveryPlainDealIsClearedByTakingItsPairsInDealingOrder)
{
    // One generator with a fixed seed runs through all levels, so a deal depends on those made
    // before it.
    Random random(1);
    int levels = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(Folders::OfUser().resources / "Levels")) {
        if (file.path().extension() != ".asset")
            continue;
        const Json group = ParseJson(ReadFile(file.path()).value());
        for (const std::string text : group.at("m_LevelDataLists")) {
            if (text.empty())
                continue;
            const GameLevel level = GameLevel::Parse(text).value();
            ASSERT_TRUE(level.IsPlayable()) << file.path() << ", level " << level.id;
            const std::vector<int> pool = ResolveLevel(GameMode::Act, level, random);
            const std::optional<Deal> deal = DealFaces(pool, level.cardList, level.groupCount, random);
            // The deal is tested first, so an empty one fails here without being dereferenced.
            ASSERT_TRUE(deal && IsClearedInDealingOrder(level, *deal)) << file.path() << ", level " << level.id;
            ++levels;
        }
    }
    // Without a lower bound, a missing or half-empty folder would pass with nothing checked.
    EXPECT_GE(levels, 12'590);
}

} // namespace mahjong
