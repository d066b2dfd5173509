/// The shuffle: the faces left on a board are dealt again, in a row when their places allow no deal.
#pragma once

#include "rules/CardPosition.h"

#include <span>
#include <vector>

namespace mahjong {

class Random;

/// Whether the tiles may keep their places: more than one is free, and the bottom layer has at least as many tiles as
/// the board has layers.
bool CanShuffle(std::span<const CardPosition> cardList, int groupCount);

/// The same tiles side by side on the bottom layer, starting where the first one stands. Each keeps its kind.
CardPositions RowLayout(std::span<const CardPosition> cardList);

struct ShuffledBoard {
    CardPositions cardList; ///< Entry i is the new place of tile i.
    std::vector<int> faces;
    bool isRow = false;
};

/// Always gives a board: when not even a row can be dealt (an odd number of tiles), the faces stay as they are.
ShuffledBoard ShuffleBoard(std::span<const CardPosition> cardList, std::span<const int> faces, int groupCount,
                           Random& random);

} // namespace mahjong
