/*
 * Each attempt works on one DealInProgress: fixed faces go down first, then traps, then ordinary
 * pairs in passes over the free places. A placed tile leaves the tracker, so later passes see what
 * it uncovered. A dead end throws away the whole attempt, and the next starts from a fresh copy of
 * the full board with the random sequence further on.
 */
#include "rules/Deal.h"

#include "core/Random.h"
#include "rules/CardConstant.h"
#include "rules/DealInProgress.h"
#include "rules/Traps.h"

#include <algorithm>
#include <cstdlib>

namespace mahjong {
namespace {

using Indexes = std::vector<std::size_t>;

/// An odd point out is left to the ordinary deal: alone it would leave an odd number of places to pair up.
void PlaceFixedFaces(DealInProgress& deal, const FixedFaces& fixed)
{
    Indexes places;
    for (const CardPosition& point : fixed.points) {
        const auto found = std::ranges::find_if(deal.cards, [&](const auto& card) { return IsSamePlace(card, point); });
        if (found != deal.cards.end())
            places.push_back(static_cast<std::size_t>(found - deal.cards.begin()));
    }
    // Drops the last point found when the count is odd, so three matches fix only two tiles.
    places.resize(places.size() - places.size() % 2);
    for (const std::size_t place : places)
        deal.Place(place, fixed.face);
}

/// Takes a random place out of `exposed`: from the highest layer that has one near `self`, else any.
std::size_t GetTopShowCardIndex(Indexes& exposed, std::span<const CardPosition> cards, int groupCount,
                                const CardPosition* self, Random& random)
{
    Indexes best;
    best.reserve(exposed.size());
    int bestLayer = 0;
    for (const std::size_t index : exposed) {
        const CardPosition& card = cards[index];
        // Raising bestLayer makes lower places fail this test from then on. With layers 0, 2, 1, 2
        // the first 2 clears the list, the 1 is skipped and both 2s remain.
        if (card.layer < bestLayer || card.layer >= groupCount || (self && !isNearly(*self, card)))
            continue;
        if (card.layer > bestLayer)
            best.clear();
        bestLayer = card.layer;
        best.push_back(index);
    }
    const std::size_t picked = random.Pick(best.empty() ? exposed : best);
    // The place must leave the list, or the second pick of a pair could land on the first.
    std::erase(exposed, picked);
    return picked;
}

/// Deals pass after pass; false at a dead end.
bool DealPairs(DealInProgress& deal, int groupCount, std::size_t pairsPerPass, Deal& result, Random& random)
{
    while (deal.undealt.PresentCount() > 0) {
        // A snapshot: places uncovered by this pass wait for the next one, so the pairs of a pass
        // never block each other.
        Indexes exposed = deal.undealt.FreeTiles();
        std::size_t pairs = exposed.size() / 2;
        // The cap holds only while something is still covered; once all remaining places are free,
        // they are dealt in one pass.
        if (exposed.size() < deal.undealt.PresentCount())
            pairs = std::min(pairs, pairsPerPass);
        // Tiles remain but fewer than two are free, as with two tiles stacked on each other.
        if (pairs == 0)
            return false;

        for (; pairs > 0; --pairs) {
            if (deal.valueList.empty())
                return false;
            // Copied before Place erases it from the list. With 5, 7, 5, 7 the two calls take out
            // both 5s, and 7 is next.
            const int face = deal.valueList.front();
            const std::size_t first = GetTopShowCardIndex(exposed, deal.cards, groupCount, nullptr, random);
            const std::size_t second = GetTopShowCardIndex(exposed, deal.cards, groupCount, &deal.cards[first], random);
            deal.Place(first, face);
            deal.Place(second, face);
            result.order.emplace_back(first, second);
        }
    }
    return true;
}

} // namespace

// The spans point into constants with static storage, so the result can be kept.
FixedFaces FixedFacesOf(int mainLevel)
{
    using namespace CardConstant;
    if (mainLevel == FlowerGuideLevel)
        return {FlowerFace, FourLevelPointLists};
    if (mainLevel == SeasonGuideLevel)
        return {SeasonFace, SixLevelPointLists};
    return {};
}

int TrapCount(GameMode mode, int level)
{
    constexpr int LastEasyLevel = 10;
    constexpr std::array Cycle{2, 0, 1, 0, 0, 1, 0, 1, 0, 0, 2, 0, 0, 1, 0, 1, 0, 0, 1, 0};
    if (mode != GameMode::Main)
        return mode == GameMode::Act ? 0 : 1;
    if (level <= LastEasyLevel)
        return level == 5 || level == 10 ? 1 : 0;
    // Level 11 reads entry 1 and gets no trap, level 20 reads entry 10 and gets two, and level 30
    // wraps round to entry 0.
    return Cycle[static_cast<std::size_t>(level - LastEasyLevel) % Cycle.size()];
}

std::size_t PairsPerPass(std::size_t poolSize)
{
    return poolSize < 20 ? 1 : poolSize < 40 ? 3 : poolSize < 80 ? 4 : 5;
}

// The limits are exclusive and in half tiles: by default 13 across is near and 14 is not. Layers
// play no part.
bool isNearly(const CardPosition& self, const CardPosition& other, int thresholdX, int thresholdY)
{
    return std::abs(other.x - self.x) < thresholdX && std::abs(other.y - self.y) < thresholdY;
}

Indexes GetAllShowedPosition(std::span<const CardPosition> cardList, int groupCount, const CardPosition& self)
{
    const Indexes exposed = GetAllShowedPosition(cardList, groupCount);
    Indexes near = exposed;
    std::erase_if(near, [&](std::size_t index) { return !isNearly(self, cardList[index]); });
    // A free `self` is near itself and counts as one of the two.
    return near.size() >= 2 ? near : exposed;
}

std::optional<Deal> DealFaces(std::span<const int> pool, std::span<const CardPosition> cardList, int groupCount,
                              Random& random, const DealOptions& options)
{
    if (cardList.size() % 2 != 0)
        return std::nullopt;

    // Building the tracker compares every tile with every other, so it is done once and copied for
    // each attempt.
    const FreeTileTracker fullBoard(cardList, groupCount);
    // The first attempt is not a restart, so a limit of 500 allows 501 attempts.
    for (int restarts = 0; restarts <= options.maxRestarts; ++restarts) {
        DealInProgress deal(pool, cardList, fullBoard);
        PlaceFixedFaces(deal, options.fixed);
        PlantTraps(deal, options.trapCount, random);

        Deal result;
        if (!DealPairs(deal, groupCount, PairsPerPass(pool.size()), result, random))
            continue;
        result.faces = std::move(deal.valueGroup);
        result.restarts = restarts;
        if (options.trapCount != 0)
            BreakUpTripleStack(cardList, result.faces, random);
        return result;
    }
    return std::nullopt;
}

} // namespace mahjong
