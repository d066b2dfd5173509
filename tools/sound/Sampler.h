/// Recorded instruments: plays a list of notes on the programs of a General MIDI sound font.
#pragma once

#include "Signal.h"

#include <filesystem>
#include <vector>

namespace mahjong::sound {

/// Where the note goes after it has been plucked, in semitones from its key.
struct BendPoint {
    double at; ///< Seconds after the note starts.
    double semitones;
};

struct Note {
    double at;                   ///< Seconds.
    double seconds;              ///< Until the key is let go; a plucked string rings on past that.
    int program;                 ///< General MIDI, 0 to 127.
    int key;                     ///< MIDI, 60 is middle C.
    int velocity;                ///< 1 to 127.
    std::vector<BendPoint> bend; ///< Empty for a note that stays on its key.
};

/// The dry sound of the notes, mixed to one channel, `seconds` long.
/// Throws when the font cannot be read or lacks one of the programs.
Signal PlaySampled(const std::filesystem::path& font, int rate, const std::vector<Note>& notes, double seconds);

} // namespace mahjong::sound
