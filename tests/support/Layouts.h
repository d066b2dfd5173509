/// Small layouts for tests and benchmarks.
#pragma once

#include "rules/GameLevel.h"

#include <map>
#include <span>

namespace mahjong::test {

/// A stepped pyramid on a base of `columns` by `rows` tiles, each layer half a tile in from the one below.
inline GameLevel Pyramid(int columns, int rows, int layers)
{
    GameLevel level{.id = 100, .groupCount = layers, .cardList = {}};
    for (int layer = 0; layer < layers; ++layer) {
        for (int row = 0; row < rows - layer; ++row) {
            for (int column = 0; column < columns - layer; ++column)
                level.cardList.push_back({2 * column + layer, 2 * row + layer, layer});
        }
    }
    return level;
}

inline GameLevel Row(int count)
{
    return Pyramid(count, 1, 1);
}

inline std::map<int, int> CountFaces(std::span<const int> faces)
{
    std::map<int, int> counts;
    for (const int face : faces)
        ++counts[face];
    return counts;
}

} // namespace mahjong::test
