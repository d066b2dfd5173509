/// The language of mahjong-drive: a command a line, each answered with one line of JSON.
#pragma once

#include "drive/Driver.h"

#include <iosfwd>

namespace mahjong {

/// Never throws: a failure is the answer {"ok": false, "error": ...}.
std::string Answer(Driver& driver, std::string_view line);

/// Answers lines, blank ones aside, until the input ends or the game quits.
void Converse(Driver& driver, std::istream& input, std::ostream& output);

} // namespace mahjong
