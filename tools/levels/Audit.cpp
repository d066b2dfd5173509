/*
 * Judges a finished level in two independent ways; in both, the first fault found is returned and
 * the later checks are skipped. AuditLevel runs the record checks, then the layout checks, then
 * trial deals. The record checks bound the layers and the extent that the fixed grid of Occupancy
 * relies on, so they must come first. AuditDesign looks at the shape and at the step in difficulty
 * from the level before. Positions are in half tiles, so a tile is two units wide and high.
 */
#include "Audit.h"

#include "core/Random.h"
#include "rules/Deal.h"
#include "rules/FacePool.h"
#include "rules/FreeTile.h"
#include "rules/Geometry.h"
#include "rules/LevelCheck.h"

#include <algorithm>
#include <cstdlib>

namespace mahjong::levels {
namespace {

constexpr float SmallestScale = 0.63f;

constexpr int LastGentleLevel = 7;
constexpr int MostGentleTiles = 40;
constexpr int HardLevelLead = 10; // tiles

constexpr int SmallLevelTiles = 72;
/// One deal in ten may start over; the margin keeps a level that is just past that from passing by luck.
constexpr int MostRestartsInHundred = 4;

/// Which places of a layout hold a tile. The layout must fit the screen and have at most six layers.
class Occupancy {
public:
    // Places are stored relative to the lowest x and y. The cards must not be empty, since
    // std::ranges::min needs an element, and must span fewer than 16 units each way to stay within
    // the grid.
    explicit Occupancy(const CardPositions& cards)
        : m_Left(std::ranges::min(cards, {}, &CardPosition::x).x),
          m_Bottom(std::ranges::min(cards, {}, &CardPosition::y).y)
    {
        for (const CardPosition& card : cards)
            ++m_Tiles[card.layer][card.y - m_Bottom][card.x - m_Left];
    }

    static constexpr int Span = 16;

    int At(int x, int y, int layer) const
    {
        // A place beyond the grid counts as empty, so callers may probe past the edge of the
        // layout; the layer itself must be a valid index.
        x -= m_Left;
        y -= m_Bottom;
        return x >= 0 && x < Span && y >= 0 && y < Span ? m_Tiles[layer][y][x] : 0;
    }

    /// How many quarters of tiles of `layer` lie within the outline of `card`.
    int QuartersWithin(const CardPosition& card, int layer) const
    {
        int quarters = 0;
        // A tile at the same spot shares 4 quarters, one that is half a tile off along one axis
        // shares 2, and one that is off along both shares 1.
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx)
                quarters += At(card.x + dx, card.y + dy, layer) * (2 - std::abs(dx)) * (2 - std::abs(dy));
        }
        return quarters;
    }

private:
    int m_Left;
    int m_Bottom;
    std::array<std::array<std::array<std::uint8_t, Span>, Span>, MaxLayerCount> m_Tiles{};
};

Fault AuditRecord(const GameLevel& level, GameMode mode)
{
    // The check is given a copy, so whatever it changes there shows up in the comparison below.
    GameLevel completed = level;
    if (Fault message = CheckGameLevel(completed, mode, level.targetType, level.targetCount))
        return "the editor refuses it: " + *message;
    if (completed != level)
        return "its target does not go with its tiles or its ladder";

    const auto [lowest, highest] = std::ranges::minmax(level.cardList, {}, &CardPosition::layer);
    if (lowest.layer != 0 || highest.layer >= MaxLayerCount || level.groupCount != highest.layer + 1)
        return "its tiles do not stand on layers 0 to groupCount - 1, six at most";

    // The scale alone won't do: a board that is far too large is shown at full size.
    const auto span = [&](int CardPosition::*axis) {
        const auto [first, last] = std::ranges::minmax(level.cardList, {}, axis);
        return last.*axis - first.*axis;
    };
    // The grid holds offsets 0 to 15, so a span of 16 already fails, and FitBoard is asked only
    // about boards within that limit.
    if (std::max(span(&CardPosition::x), span(&CardPosition::y)) >= Occupancy::Span ||
        FitBoard(level.cardList)->scale < SmallestScale)
        return "it is too large for the screen";

    if (!std::ranges::is_sorted(level.cardList, {},
                                [](const auto& card) { return std::pair(card.layer, card.x - card.y); }))
        return "its tiles are not in drawing order";
    return std::nullopt;
}

Fault AuditLayout(const GameLevel& level, GameMode mode)
{
    const Occupancy tiles(level.cardList);
    bool hasRowOfFour = false;
    for (const CardPosition& card : level.cardList) {
        // The card itself accounts for 4 quarters, so a fifth belongs to another tile.
        if (tiles.QuartersWithin(card, card.layer) > 4)
            return "two tiles of one layer overlap";
        // Two quarters mean that half the tile is supported. As each raised tile needs this, no
        // layer between the lowest and the highest can be empty.
        if (card.layer > 0 && tiles.QuartersWithin(card, card.layer - 1) < 2)
            return "a tile does not rest on the layer below";
        // Whole tiles are two units apart, so offsets 2, 4 and 6 together with the card itself
        // make four touching tiles, found from the leftmost one.
        const auto hasTileAt = [&](int dx) { return tiles.At(card.x + dx, card.y, card.layer) > 0; };
        hasRowOfFour = hasRowOfFour || (hasTileAt(2) && hasTileAt(4) && hasTileAt(6));
    }
    if (TrapCount(mode, level.id) > 0 && (level.groupCount < 2 || !hasRowOfFour))
        return "its traps need stacked tiles and a row of four";
    for (const CardPosition& point : FixedFacesOf(mode == GameMode::Main ? level.id : 0).points) {
        if (tiles.At(point.x, point.y, point.layer) == 0 || CheckCovered(level.cardList, point, level.groupCount))
            return "a fixed point of its special faces is missing or not free";
    }
    return std::nullopt;
}

Fault AuditDeal(const GameLevel& level, GameMode mode, int deals)
{
    // Seeding with the level's id gives the same verdict each time for the same level and number
    // of deals.
    Random random(level.id);
    const std::vector<int> pool = ResolveLevel(mode, level, random);
    int restarts = 0;
    if (std::ssize(level.cardList) < SmallLevelTiles)
        deals = std::max(deals, ThoroughDeals);
    for (int deal = 0; deal < deals; ++deal) {
        if (DealFaces(pool, level.cardList, level.groupCount, random, {.maxRestarts = 0}))
            continue;
        // The number must be raised before the restarts are judged: with 20 deals a single restart
        // would give 100 > 80 and fail the level at once. With 300 deals 12 restarts pass, as 1200
        // > 1200 is false, and the 13th fails.
        deals = std::max(deals, ThoroughDeals);
        if (++restarts * 100 > MostRestartsInHundred * deals)
            return "its deal has to start over too often";
    }
    return std::nullopt;
}

bool IsSymmetric(const CardPositions& cards)
{
    const Occupancy tiles(cards);
    const auto [left, right] = std::ranges::minmax(cards, {}, &CardPosition::x);
    // With tiles from x = -5 to 3 the sum is -2, so a tile at -5 needs a partner at 3 in the same
    // row and layer, while one at -1 is its own partner.
    return std::ranges::all_of(cards, [&, sum = left.x + right.x](const auto& card) {
        return tiles.At(sum - card.x, card.y, card.layer) > 0;
    });
}

bool HasHalfTileOffsets(const CardPositions& cards)
{
    // Whole-tile steps are even, so an odd distance from the first card means a half-tile offset.
    // Comparing with 0 also covers negative distances, whose remainder is -1.
    return std::ranges::any_of(
        cards, [&](const auto& card) { return (card.x - cards[0].x) % 2 != 0 || (card.y - cards[0].y) % 2 != 0; });
}

bool IsVisiblyHarder(const GameLevel& hard, const GameLevel& other)
{
    return hard.cardList.size() >= other.cardList.size() + HardLevelLead && hard.groupCount >= other.groupCount;
}

} // namespace

Fault AuditLevel(const GameLevel& level, GameMode mode, int deals)
{
    if (Fault fault = AuditRecord(level, mode))
        return fault;
    if (Fault fault = AuditLayout(level, mode))
        return fault;
    return AuditDeal(level, mode, deals);
}

Fault AuditDesign(const GameLevel& level, GameMode mode, const GameLevel* previous)
{
    if (level.groupCount < 2 || !IsSymmetric(level.cardList) || !HasHalfTileOffsets(level.cardList))
        return "it is flat, lopsided or without half-tile offsets";
    if (mode == GameMode::Main && level.id <= LastGentleLevel && level.cardList.size() > MostGentleTiles)
        return "it has too many tiles for a beginner";
    if (previous && IsHardLevel(mode, level.id) && !IsVisiblyHarder(level, *previous))
        return "it is not visibly harder than the level before";
    // The roles are swapped here: level 11 must have at least 10 tiles fewer than level 10, and no
    // more layers.
    if (previous && IsHardLevel(mode, previous->id) && !IsVisiblyHarder(*previous, level))
        return "it is not visibly easier than the level before";
    return std::nullopt;
}

} // namespace mahjong::levels
