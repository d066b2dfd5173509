/// The state of one attempt at a deal, shared by the deal and its traps.
#pragma once

#include "rules/FreeTile.h"

#include <algorithm>
#include <span>
#include <vector>

namespace mahjong {

struct DealInProgress {
    DealInProgress(std::span<const int> pool, std::span<const CardPosition> cardList, FreeTileTracker tracker)
        : cards(cardList), undealt(std::move(tracker)), valueList(pool.begin(), pool.end()), valueGroup(cardList.size())
    {
    }

    /// Gives an undealt place its face, which leaves the value list if it is still there.
    void Place(std::size_t index, int face)
    {
        valueGroup[index] = face;
        undealt.Remove(index);
        if (const auto found = std::ranges::find(valueList, face); found != valueList.end())
            valueList.erase(found);
    }

    std::span<const CardPosition> cards;
    FreeTileTracker undealt;     ///< A place that has its face counts as removed from the board.
    std::vector<int> valueList;  ///< The faces still to deal.
    std::vector<int> valueGroup; ///< The face of each place; 0 until it is dealt.
};

} // namespace mahjong
