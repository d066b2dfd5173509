/*
 * Turns each layout into a bit set of its occupied places, so that an exact repeat is a hash
 * lookup and a near repeat a count of shared bits.
 */
#include "Likeness.h"

#include <algorithm>

namespace mahjong::levels {

void Likeness::Remember(const CardPositions& cards)
{
    m_InOrder.emplace_back(PlacesOf(cards), cards.size());
    m_All.insert(m_InOrder.back().first);
}

bool Likeness::IsFamiliar(const CardPositions& cards, int recent) const
{
    constexpr std::size_t AlikeInHundred = 80;
    const Places places = PlacesOf(cards);
    const auto isAlike = [&](const auto& other) {
        const std::size_t needed = AlikeInHundred * std::max(cards.size(), other.second);
        // Measured against the larger layout: 100 tiles beside 120 must share 96, while 90 beside
        // 120 fail on size before anything is counted.
        return 100 * std::min(cards.size(), other.second) >= needed && 100 * (places & other.first).count() >= needed;
    };
    return m_All.contains(places) ||
           std::any_of(m_InOrder.end() - std::min(recent, int(m_InOrder.size())), m_InOrder.end(), isAlike);
}

Likeness::Places Likeness::PlacesOf(const CardPositions& cards)
{
    Places places;
    // Layer 1, x -7, y 7 sets bit (16 + 7 + 8) * 16 - 7 + 8 = 497.
    for (const CardPosition& card : cards)
        places.set((card.layer * Side + card.y + Side / 2) * Side + card.x + Side / 2);
    return places;
}

} // namespace mahjong::levels
