/// Remembers the layouts of a ladder, to keep a player from meeting the same one twice.
#pragma once

#include "rules/CardPosition.h"

#include <bitset>
#include <unordered_set>
#include <vector>

namespace mahjong::levels {

/// Takes layouts made by ToCards, which are all centred alike.
class Likeness {
public:
    void Remember(const CardPositions& cards);

    /// Whether the layout equals any remembered one, or shares most of its tiles with one of the last `recent`.
    bool IsFamiliar(const CardPositions& cards, int recent) const;

private:
    static constexpr int Side = 16;
    using Places = std::bitset<6 * Side * Side>;

    static Places PlacesOf(const CardPositions& cards);

    std::vector<std::pair<Places, std::size_t>> m_InOrder; ///< With the number of tiles.
    std::unordered_set<Places> m_All;
};

} // namespace mahjong::levels
