/// Sound output: WAV clips played on voices. Main thread only.
#pragma once

#include "core/Seconds.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mahjong {

/// A sound on disk. Its samples are read only by an output that plays it.
struct AudioClip {
    std::string name; ///< The file's, without folder and extension.
    std::filesystem::path file;
    Seconds length{0};

    /// None when the file is missing or no WAV.
    static std::optional<AudioClip> Open(const std::filesystem::path& file);
};

class SoundOutput {
public:
    /// One playing of a clip. Using one that has ended does nothing.
    enum class Voice : int { None };

    virtual ~SoundOutput() = default;

    /// `volume` runs from 0 to 1.
    virtual Voice Play(const AudioClip& clip, float volume, bool loops) = 0;
    virtual void Stop(Voice) {}
    virtual void SetPaused(Voice, bool) {}
    virtual void SetVolume(Voice, float) {}

    /// Holds every voice while the game is in the background.
    virtual void SetSuspended(bool) {}
};

/// Plays nothing, and remembers the latest clips that it was asked for.
class SilentSound final : public SoundOutput {
public:
    Voice Play(const AudioClip& clip, float volume, bool loops) override;

    std::vector<std::string> played; ///< Names, oldest first.
};

/// The sound device, or silence when there is none.
std::unique_ptr<SoundOutput> OpenSoundOutput();

} // namespace mahjong
