/// The sizes of the level ladders.
#pragma once

namespace mahjong::LevelConstant {

inline constexpr int Main_1_LevelCount = 10100; ///< Stored main levels.
inline constexpr int Main_2_LevelCount = 745;   ///< Length of the cycle that daily levels repeat past their last.
inline constexpr int Daily_LevelCount = 2400;   ///< Stored daily levels.

} // namespace mahjong::LevelConstant
