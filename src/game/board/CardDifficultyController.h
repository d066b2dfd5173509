/// The deal as the game asks for it: the rules' deal, with the game's own source of chance.
#pragma once

#include "rules/Deal.h"
#include "rules/GameLevel.h"
#include "rules/Shuffle.h"

namespace mahjong::CardDifficultyController {

/// The faces of a new board of `level`, whose `id` is the number that the player sees: its pool, its fixed faces and
/// its traps. None when the layout can't be dealt.
std::optional<std::vector<int>> GroupValues(const GameLevel& level, GameMode gameMode);

/// The tiles that are left, dealt again without fixed faces or traps.
ShuffledBoard Reshuffle(std::span<const CardPosition> places, std::span<const int> faces, int groupCount);

} // namespace mahjong::CardDifficultyController
