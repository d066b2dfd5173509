/// The language of mahjong-drive: a command a line, each answered with one line of JSON.
#pragma once

#include "drive/Driver.h"

#include <iosfwd>

namespace mahjong {

/// A failure is the answer {"ok": false, "error": ...}. Throws only what stops the game (`Driver::HasFailed`).
std::string Answer(Driver& driver, std::string_view line);

/// Answers lines, blank ones aside, until the input ends or the game quits, or throws what stops it.
void Converse(Driver& driver, std::istream& input, std::ostream& output);

} // namespace mahjong
