/// A finished sound: what the game asks for by name, how it is checked and how it is stored.
#pragma once

#include "Signal.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace mahjong::sound {

struct Clip {
    std::string name;
    std::vector<Signal> channels; ///< All of one rate and length.
    bool loops = false;
};

std::vector<Clip> MakeEffects();
/// Plays the music on the instruments of a General MIDI sound font.
Clip MakeMusic(const std::filesystem::path& font);

/// Why the clip must not ship: it clips, is too loud or too soft, is off centre, or has a click or a seam.
std::optional<std::string> FindFault(const Clip& clip);

/// Writes 16-bit PCM; throws when the file cannot be written.
void WriteWav(const Clip& clip, const std::filesystem::path& file);

} // namespace mahjong::sound
