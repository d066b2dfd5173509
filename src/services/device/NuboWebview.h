/// Shows a web page to the player.
#pragma once

#include <string_view>

namespace mahjong::NuboWebview {

/// A viewer that fails is logged.
void OpenPage(std::string_view url);

} // namespace mahjong::NuboWebview
