/*
 * Keeps a layer as a list of tiles and a bit grid of the quarters they cover, which Add updates
 * together so that overlap and support are quick to test. ToCards turns a stack of layers into the
 * cards of a level.
 */
#include "Layer.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace mahjong::levels {
namespace {

/// The column of the level grid on which layouts are centred, as the fixed points of levels 4 and 6 are.
constexpr int MiddleColumn = -1;

bool IsInReach(Point tile)
{
    return std::abs(tile.x) <= Layer::Reach && std::abs(tile.y) <= Layer::Reach;
}

} // namespace

bool Layer::Add(Point tile)
{
    // Reach is tested first because QuartersCovered uses the position as an index and a shift.
    if (!IsInReach(tile) || QuartersCovered(tile) > 0)
        return false;
    m_Covered[tile.y + Reach] |= 0b11 << (tile.x + Reach);
    m_Covered[tile.y + Reach + 1] |= 0b11 << (tile.x + Reach);
    m_Tiles.push_back(tile);
    return true;
}

bool Layer::Carries(Point tile) const
{
    // The four quarters may belong to different tiles.
    return IsInReach(tile) && QuartersCovered(tile) == 4;
}

bool Layer::IsSameUpsideDown() const
{
    // Compares covered quarters, so the order in which tiles were added does not matter.
    return std::ranges::equal(m_Covered, std::ranges::subrange(m_Covered.rbegin(), m_Covered.rend()));
}

int Layer::QuartersCovered(Point tile) const
{
    const auto inRow = [&](int y) {
        const int bits = m_Covered[y + Reach] >> (tile.x + Reach);
        return (bits & 1) + (bits >> 1 & 1);
    };
    return inRow(tile.y) + inRow(tile.y + 1);
}

CardPositions ToCards(std::span<const Layer> layers)
{
    CardPositions cards;
    for (int layer = 0; layer < std::ssize(layers); ++layer) {
        for (const Point tile : layers[layer].Tiles())
            cards.push_back({tile.x + MiddleColumn, tile.y, layer});
    }
    // Layer and x - y give the drawing order that AuditRecord demands; x settles ties, so the
    // result does not depend on the order of adding.
    std::ranges::sort(cards, {},
                      [](const CardPosition& card) { return std::tuple(card.layer, card.x - card.y, card.x); });
    return cards;
}

} // namespace mahjong::levels
