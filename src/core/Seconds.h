/// The unit of every delay and duration in the game: `0.2s`, `150ms` and `2min` all convert to it.
#pragma once

#include <chrono>

namespace mahjong {

using Seconds = std::chrono::duration<double>;
using namespace std::chrono_literals;

} // namespace mahjong
