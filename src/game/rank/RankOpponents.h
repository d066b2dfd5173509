/// How the leaderboard's opponents are drawn and how their scores grow. Each place has two caps: time alone takes an
/// opponent up to the base cap, and the player's wins draw it on to the upper one.
#pragma once

#include "core/Random.h"
#include "game/rank/RankData.h"

#include <cstdint>
#include <vector>

namespace mahjong::RankOpponents {

/// Fifty opponents with distinct names out of `nameCount`, and their opening scores.
std::vector<RankBotData> Draw(int nameCount, Random& random);

/// A number from 0 up to `MaxHandicap`, in steps of `HandicapStep`: an even one.
int DrawHandicap(Random& random);
inline constexpr int MaxHandicap = 10;
inline constexpr int HandicapStep = 2;

/// The most that an opponent's score grows to under `handicap`: the first place's upper cap. An opponent pushed down
/// the board keeps what it has, so any row may hold it.
int MostScore(int handicap);

// Both take the rows best first, and leave the player's alone.
void GrowForHours(std::vector<RankBotData>& rows, std::int64_t hours, int handicap, Random& random);
void GrowForLevel(std::vector<RankBotData>& rows, int playerScore, int handicap, Random& random);

} // namespace mahjong::RankOpponents
