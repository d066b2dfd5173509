#include "rules/FacePool.h"

#include "core/Random.h"

#include <algorithm>
#include <numeric>

namespace mahjong {
namespace {

using namespace CardConstant;

int QuadCount(std::size_t cardCount)
{
    constexpr std::size_t CardsPerStep = 20;
    constexpr std::array Quads{0, 2, 4, 8, 14, 20, 26};
    return Quads[std::min((std::max<std::size_t>(cardCount, 1) - 1) / CardsPerStep, Quads.size() - 1)];
}

/// The special face that an early main level introduces or repeats; 0 on the others.
int FeaturedFace(int levelId)
{
    if (levelId == FlowerGuideLevel || levelId == FlowerGuideLevel + 1)
        return FlowerFace;
    if (levelId == SeasonGuideLevel || levelId == SeasonGuideLevel + 1)
        return SeasonFace;
    return 0;
}

std::vector<int> OrdinaryFacesExcept(int target)
{
    std::vector<int> faces(OrdinaryFaceCount);
    std::iota(faces.begin(), faces.end(), 1);
    std::erase(faces, target);
    return faces;
}

int TakeRandom(std::vector<int>& faces, Random& random)
{
    const auto chosen = faces.begin() + random.Range(0, static_cast<int>(faces.size()));
    const int face = *chosen;
    faces.erase(chosen);
    return face;
}

void AddPairs(std::vector<int>& pool, std::vector<int> faces, std::size_t cardCount, Random& random)
{
    while (pool.size() < cardCount && !faces.empty())
        pool.insert(pool.end(), 2, TakeRandom(faces, random));
}

/// Every face but the target stands in the pool in neighbouring pairs, the last added first to go.
void DropSurplusPairs(std::vector<int>& pool, std::size_t cardCount, int target)
{
    const std::size_t limit = cardCount + cardCount % 2;
    for (std::size_t end = pool.size(); end >= 2 && pool.size() > limit; end -= 2) {
        const auto pairEnd = pool.begin() + static_cast<std::ptrdiff_t>(end);
        if (pairEnd[-1] != target)
            pool.erase(pairEnd - 2, pairEnd);
    }
}

} // namespace

std::vector<int> ResolveLevel(GameMode mode, const GameLevel& level, Random& random)
{
    const std::size_t cardCount = level.cardList.size();
    const int target = mode == GameMode::Act && level.IsValueTarget() ? level.targetType : 0;
    std::vector<int> unused = OrdinaryFacesExcept(target);
    std::vector<int> pool;
    int quads = QuadCount(cardCount);

    if (target != 0)
        pool.assign(std::min(static_cast<std::size_t>(std::max(level.targetCount, 0)), cardCount), target);
    if (const int featured = FeaturedFace(level.id); mode == GameMode::Main && featured != 0) {
        pool.assign(4, featured);
        --quads;
    }
    if (quads >= 3) {
        for (const int special : SpecialCardLists)
            pool.insert(pool.end(), 4, special);
        quads -= 2;
    }
    for (; quads > 0; --quads)
        pool.insert(pool.end(), 4, TakeRandom(unused, random));

    AddPairs(pool, unused, cardCount, random);
    AddPairs(pool, unused, cardCount, random);
    while (pool.size() < cardCount)
        AddPairs(pool, OrdinaryFacesExcept(target), cardCount, random);
    DropSurplusPairs(pool, cardCount, target);

    random.Cycle(pool);
    return pool;
}

int MostOfAnOrdinaryFace(std::size_t cardCount)
{
    // A set of four takes a face that the first two rounds of pairs pass over, and a round takes a face once at most,
    // so the sets and those rounds give a face four tiles at most, and fill the specials' sets and four of each
    // ordinary face. Every round after them adds a pair of each face at most.
    constexpr std::size_t RoundTiles = 2 * OrdinaryFaceCount;
    const std::size_t specials = QuadCount(cardCount) >= 3 ? 4 * SpecialCardLists.size() : 0;
    const std::size_t filled = specials + 2 * RoundTiles;
    const std::size_t rounds = cardCount > filled ? (cardCount - filled + RoundTiles - 1) / RoundTiles : 0;
    return static_cast<int>(4 + 2 * rounds);
}

} // namespace mahjong
