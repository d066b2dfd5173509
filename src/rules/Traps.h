/// Traps make a board harder: they put two of a face's four tiles where the obvious matches get in each other's way.
#pragma once

#include "rules/CardPosition.h"

#include <span>
#include <vector>

namespace mahjong {

class Random;
struct DealInProgress;

enum class TrapPattern {
    ACoverA,           ///< A tile under its own twin.
    ACoverBAndBCoverA, ///< Two faces, each held under the other.
    ABAB,              ///< A row of four.
    AABB,
};

/// Plants one trap of any pattern, or a stacked one and a row for a count of 2. Other counts plant nothing.
void PlantTraps(DealInProgress& deal, int trapCount, Random& random);

/// Plants one pattern with the first faces of `fourLists`, which it takes out.
/// Nothing changes when the faces or the undealt places don't allow it.
void RandomDeadMode(TrapPattern pattern, std::vector<int>& fourLists, DealInProgress& deal, Random& random);

/// Three equal faces stacked on the lowest layers can never all be matched: swaps the bottom one of the first such
/// stack with a random tile.
void BreakUpTripleStack(std::span<const CardPosition> cardList, std::span<int> faces, Random& random);

} // namespace mahjong
