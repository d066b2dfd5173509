/// The free-tile rule: a tile is free unless a higher tile lies over it or it has neighbours on both sides.
/// Only layers below the level's layer count (`groupCount`) block anything.
#pragma once

#include "rules/CardPosition.h"

#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace mahjong {

/// How one tile is in another's way.
enum class Contact {
    None,
    Above,
    Left,
    Right,
};

/// Where `other` touches `card`. An overlap of half a tile counts, and from any number of layers up.
constexpr Contact ContactOf(const CardPosition& card, const CardPosition& other)
{
    const int dx = other.x - card.x;
    const int dy = other.y - card.y;
    if (dy < -1 || dy > 1 || other.layer < card.layer)
        return Contact::None;
    if (other.layer > card.layer)
        return dx >= -1 && dx <= 1 ? Contact::Above : Contact::None;
    return dx == -2 ? Contact::Left : dx == 2 ? Contact::Right : Contact::None;
}

/// The tiles that are in one tile's way, counted by side.
class Contacts {
public:
    void Add(Contact contact) { ++m_Counts[static_cast<std::size_t>(contact)]; }
    void Remove(Contact contact) { --m_Counts[static_cast<std::size_t>(contact)]; }
    bool Has(Contact contact) const { return m_Counts[static_cast<std::size_t>(contact)] > 0; }
    bool IsBlocked() const { return Has(Contact::Above) || (Has(Contact::Left) && Has(Contact::Right)); }

private:
    std::array<int, 4> m_Counts{};
};

Contacts ContactsOf(std::span<const CardPosition> cardList, const CardPosition& card, int groupCount);

/// True when `card` is not free among `cardList`, which may include it.
bool CheckCovered(std::span<const CardPosition> cardList, const CardPosition& card, int groupCount);

/// The indexes of the free tiles, ascending.
std::vector<std::size_t> GetAllShowedPosition(std::span<const CardPosition> cardList, int groupCount);

/// A layout being taken apart: answers the rule in constant time while tiles are removed. Tiles go by their index.
class FreeTileTracker {
public:
    FreeTileTracker(std::span<const CardPosition> cardList, int groupCount);

    bool IsPresent(std::size_t index) const { return m_Tiles[index].present; }
    bool IsFree(std::size_t index) const { return IsPresent(index) && !m_Tiles[index].contacts.IsBlocked(); }
    std::size_t PresentCount() const { return m_PresentCount; }

    /// The free tiles, ascending.
    std::vector<std::size_t> FreeTiles() const;

    /// Takes a present tile away, free or not.
    void Remove(std::size_t index);

    /// Puts a removed tile back.
    void Restore(std::size_t index);

private:
    struct Tile {
        Contacts contacts;
        bool present = true;
        std::size_t firstLink = 0; ///< This tile's range in m_Links.
        std::size_t endLink = 0;
    };

    /// A tile whose way the link's owner is in, and from which side.
    struct Link {
        std::size_t index;
        Contact contact;
    };

    std::span<const Link> LinksOf(std::size_t index) const;

    std::vector<Tile> m_Tiles;
    std::vector<Link> m_Links;
    std::size_t m_PresentCount;
};

/// How many pairs can be made of these faces, the faces of a board's free tiles.
int CountPairs(std::span<const int> faces);

} // namespace mahjong
