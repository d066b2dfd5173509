/// The flags of both programs, and the way they both report trouble at start-up.
#pragma once

#include "app/Application.h"

#include <functional>

namespace mahjong {

enum class Program {
    Game,
    Drive, ///< Headless; also takes --seed and --now.
};

/// Reads the flags and the settings and hands them to `run`, with the log going to standard error and SIGTERM and
/// SIGINT caught. Returns the exit status: whatever keeps the game from starting is one line, and not zero.
int RunProgram(Program program, int argumentCount, const char* const* arguments,
               const std::function<void(const ApplicationOptions&)>& run);

} // namespace mahjong
