/*
 * Deals the faces left on a board again, first on the tiles' own places and, if that is ruled out
 * or fails, on a single row.
 */
#include "rules/Shuffle.h"

#include "rules/Deal.h"
#include "rules/FreeTile.h"

#include <algorithm>
#include <set>

namespace mahjong {

bool CanShuffle(std::span<const CardPosition> cardList, int groupCount)
{
    if (GetAllShowedPosition(cardList, groupCount).size() == 1)
        return false;
    // Layers in use are counted, not the highest number: tiles on layers 0, 1 and 4 ask for three
    // on layer 0.
    std::set<int> layers;
    for (const CardPosition& card : cardList)
        layers.insert(card.layer);
    return std::ranges::count(cardList, 0, &CardPosition::layer) >= std::ssize(layers);
}

CardPositions RowLayout(std::span<const CardPosition> cardList)
{
    CardPositions row;
    // x counts half tiles, so a step of 2 sets the tiles edge to edge.
    for (const CardPosition& card : cardList)
        row.push_back({cardList.front().x + 2 * static_cast<int>(row.size()), cardList.front().y, 0, card.kind});
    return row;
}

ShuffledBoard ShuffleBoard(std::span<const CardPosition> cardList, std::span<const int> faces, int groupCount,
                           Random& random)
{
    if (CanShuffle(cardList, groupCount)) {
        if (auto deal = DealFaces(faces, cardList, groupCount, random))
            return {{cardList.begin(), cardList.end()}, std::move(deal->faces), false};
    }
    CardPositions row = RowLayout(cardList);
    auto deal = DealFaces(faces, row, groupCount, random);
    return {std::move(row), deal ? std::move(deal->faces) : std::vector(faces.begin(), faces.end()), true};
}

} // namespace mahjong
