/// Deals faces along a solution: pairs go to places that are free once the pairs dealt before them are gone.
/// Fixed faces and traps are placed first and count as gone, so only a board without them is sure to be solvable.
#pragma once

#include "rules/CardPosition.h"
#include "rules/GameMode.h"

#include <cstddef>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace mahjong {

class Random;

/// A face that is put on given points, as far as the layout has them in pairs.
struct FixedFaces {
    int face = 0;
    std::span<const CardPosition> points;
};

/// The flowers of main level 4 and the seasons of level 6; no points for any other level.
FixedFaces FixedFacesOf(int mainLevel);

/// How many traps a new board gets: 0, 1 or 2.
int TrapCount(GameMode mode, int level);

struct DealOptions {
    FixedFaces fixed{};
    int trapCount = 0;
    int maxRestarts = 500; ///< A deal that leaves one free place starts over; some layouts always do.
};

struct Deal {
    std::vector<int> faces; ///< One per entry of the layout.
    /// The pairs in dealing order, as indexes into the layout, without fixed faces and traps.
    std::vector<std::pair<std::size_t, std::size_t>> order;
    int restarts = 0;
};

/// Nothing when the layout can't be dealt within the restarts allowed, or `pool` runs out first.
std::optional<Deal> DealFaces(std::span<const int> pool, std::span<const CardPosition> cardList, int groupCount,
                              Random& random, const DealOptions& options = {});

/// Larger boards deal more pairs between two looks at what is free, which spreads the twins over the layers.
std::size_t PairsPerPass(std::size_t poolSize);

/// Whether two places are close enough for the deal to prefer them as twins.
bool isNearly(const CardPosition& self, const CardPosition& other, int thresholdX = 14, int thresholdY = 12);

/// The free tiles near `self`, ascending; all free tiles when fewer than two are near.
std::vector<std::size_t> GetAllShowedPosition(std::span<const CardPosition> cardList, int groupCount,
                                              const CardPosition& self);

} // namespace mahjong
