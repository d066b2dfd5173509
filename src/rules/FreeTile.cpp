/*
 * The tracker compares all positions once, in its constructor, and stores for each tile the links
 * to those it blocks. Remove and Restore then only adjust the contact counts along these links,
 * and IsFree reads the counts. The free functions keep no state and work from the list at each
 * call.
 */
#include "rules/FreeTile.h"

#include <algorithm>

namespace mahjong {

// `card` may be in the list itself, since a tile at its own place yields Contact::None.
Contacts ContactsOf(std::span<const CardPosition> cardList, const CardPosition& card, int groupCount)
{
    Contacts contacts;
    for (const CardPosition& other : cardList) {
        if (other.layer < groupCount)
            contacts.Add(ContactOf(card, other));
    }
    return contacts;
}

bool CheckCovered(std::span<const CardPosition> cardList, const CardPosition& card, int groupCount)
{
    return ContactsOf(cardList, card, groupCount).IsBlocked();
}

std::vector<std::size_t> GetAllShowedPosition(std::span<const CardPosition> cardList, int groupCount)
{
    return FreeTileTracker(cardList, groupCount).FreeTiles();
}

FreeTileTracker::FreeTileTracker(std::span<const CardPosition> cardList, int groupCount)
    : m_Tiles(cardList.size()), m_PresentCount(cardList.size())
{
    for (std::size_t blocker = 0; blocker < cardList.size(); ++blocker) {
        // Links are appended blocker by blocker, so each tile's links form one unbroken range,
        // kept as offsets that stay valid while the vector grows.
        m_Tiles[blocker].firstLink = m_Links.size();
        for (std::size_t index = 0; index < cardList.size() && cardList[blocker].layer < groupCount; ++index) {
            // The side is seen from the blocked tile: a blocker at x 0 is Left for a tile at x 2
            // on its layer and row.
            const Contact contact = ContactOf(cardList[index], cardList[blocker]);
            if (contact == Contact::None)
                continue;
            m_Links.push_back({index, contact});
            m_Tiles[index].contacts.Add(contact);
        }
        m_Tiles[blocker].endLink = m_Links.size();
    }
}

std::vector<std::size_t> FreeTileTracker::FreeTiles() const
{
    std::vector<std::size_t> free;
    free.reserve(m_PresentCount);
    for (std::size_t index = 0; index < m_Tiles.size(); ++index) {
        if (IsFree(index))
            free.push_back(index);
    }
    return free;
}

// Counts of tiles already gone are adjusted too, so tiles can be restored in any order. The tile
// must be present, or its contacts would be taken off twice.
void FreeTileTracker::Remove(std::size_t index)
{
    m_Tiles[index].present = false;
    --m_PresentCount;
    for (const Link& link : LinksOf(index))
        m_Tiles[link.index].contacts.Remove(link.contact);
}

void FreeTileTracker::Restore(std::size_t index)
{
    m_Tiles[index].present = true;
    ++m_PresentCount;
    for (const Link& link : LinksOf(index))
        m_Tiles[link.index].contacts.Add(link.contact);
}

std::span<const FreeTileTracker::Link> FreeTileTracker::LinksOf(std::size_t index) const
{
    const Tile& tile = m_Tiles[index];
    return std::span(m_Links).subspan(tile.firstLink, tile.endLink - tile.firstLink);
}

int CountPairs(std::span<const int> faces)
{
    int pairs = 0;
    std::vector<int> unpaired;
    for (const int face : faces) {
        // `unpaired` holds a face at most once, so a match removes exactly one entry. Faces 3, 5,
        // 3, 3 give one pair and leave 5 and 3.
        if (std::erase(unpaired, face) > 0)
            ++pairs;
        else
            unpaired.push_back(face);
    }
    return pairs;
}

} // namespace mahjong
