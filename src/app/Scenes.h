/// What each of the game's scenes is made of.
#pragma once

#include <string_view>

namespace mahjong {

inline constexpr std::string_view LoadSceneName = "Load";
inline constexpr std::string_view GameSceneName = "Game";
inline constexpr std::string_view EditorSceneName = "Editor";

void AddScenes();

} // namespace mahjong
