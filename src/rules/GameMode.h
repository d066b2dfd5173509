/// The ladders a level can belong to, and the two main screens.
#pragma once

#include <string_view>

namespace mahjong {

enum class GameMode {
    None = 0,
    Main = 1,
    Daily = 2,
    Act = 3,
    Sign = 4,
    Rank = 5,
};

enum class GamePageMode {
    Home = 0,
    Game = 1,
};

/// The mode's name as level events report it: "main", "daily", ...
constexpr std::string_view LowerCaseName(GameMode mode)
{
    switch (mode) {
    case GameMode::Main:
        return "main";
    case GameMode::Daily:
        return "daily";
    case GameMode::Act:
        return "act";
    case GameMode::Sign:
        return "sign";
    case GameMode::Rank:
        return "rank";
    case GameMode::None:
        break;
    }
    return "none";
}

} // namespace mahjong
