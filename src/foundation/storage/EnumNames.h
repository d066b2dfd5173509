/// The names under which enumerations are stored, so that renumbering one leaves saves valid.
#pragma once

#include "rules/GameMode.h"

#include <string_view>
#include <utility>

namespace mahjong {

/// Specialise it with `Members` for each enumeration that is stored.
template <class Enum>
struct EnumNames;

template <>
struct EnumNames<GameMode> {
    static constexpr std::pair<GameMode, std::string_view> Members[] = {
        {GameMode::None, "None"}, {GameMode::Main, "Main"}, {GameMode::Daily, "Daily"},
        {GameMode::Act, "Act"},   {GameMode::Sign, "Sign"}, {GameMode::Rank, "Rank"}};
};

template <>
struct EnumNames<GamePageMode> {
    static constexpr std::pair<GamePageMode, std::string_view> Members[] = {{GamePageMode::Home, "Home"},
                                                                            {GamePageMode::Game, "Game"}};
};

} // namespace mahjong
