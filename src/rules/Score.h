/// What a pair is worth, and what a won board adds to the contest.
#pragma once

#include <span>

namespace mahjong {

/// From this many pairs in a row on, a combo multiplies the score and shows on screen.
inline constexpr int ComboThreshold = 3;

/// `combo` counts the pairs in a row, this one included.
int PairScore(int face, int combo);

/// The score that the result dialog measures a win against, for a layout of that many tiles.
int CalculateMaxScore(int cardCount);

/// Whether a board that was dealt `count` tiles of the contest's face `face` (0, with a count of 0, where it has none)
/// can have `faces` left once `taken` of its tiles are gone: the face is an ordinary one, and the count is the tiles of
/// that face which are left and an even number of those taken, no more than a deal of the layout holds of one face. A
/// won board adds its count to the contest.
bool IsPossibleContestCount(int face, int count, std::span<const int> faces, int taken);

} // namespace mahjong
