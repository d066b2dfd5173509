/// Which faces a new board gets, before the deal decides where they go.
#pragma once

#include "rules/GameLevel.h"
#include "rules/GameMode.h"

#include <vector>

namespace mahjong {

class Random;

/// One face per tile, in random order, each face an even number of times; larger layouts get more sets of four.
/// An activity's target face comes `targetCount` times. Where that is odd, the deal adds its missing twin.
std::vector<int> ResolveLevel(GameMode mode, const GameLevel& level, Random& random);

/// The most tiles of one ordinary face that `ResolveLevel` gives a layout of `cardCount` tiles, but for an activity's
/// target.
int MostOfAnOrdinaryFace(std::size_t cardCount);

} // namespace mahjong
