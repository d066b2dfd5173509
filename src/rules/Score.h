/// What a pair is worth.
#pragma once

namespace mahjong {

/// From this many pairs in a row on, a combo multiplies the score and shows on screen.
inline constexpr int ComboThreshold = 3;

/// `combo` counts the pairs in a row, this one included.
int PairScore(int face, int combo);

/// The score that the result dialog measures a win against, for a layout of that many tiles.
int CalculateMaxScore(int cardCount);

} // namespace mahjong
