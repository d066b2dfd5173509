/*
 * Plays WAV clips through SDL_mixer, and falls back to a silent output when no device opens.
 * AudioClip::Open reads just the headers, to learn a clip's length; the samples are loaded at its
 * first playing and kept. A voice is a serial number written on the mixer channel that plays it,
 * so a voice whose channel has been reused is no longer found and calls on it do nothing.
 */
#include "platform/Sound.h"

#include "core/Log.h"
#include "platform/Sdl.h"

#include <SDL_mixer.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <unistd.h>
#include <utility>

namespace mahjong {
namespace {

constexpr int SampleRate = 44'100;
constexpr int BufferSamples = 1024;
constexpr int ChannelCount = 16;
constexpr std::size_t MostRemembered = 4096;

// A short read leaves zero bytes in the tag and the stream in a failed state, which ends the loop
// in AudioClip::Open.
std::string ReadTag(std::istream& stream)
{
    std::string tag(4, '\0');
    stream.read(tag.data(), 4);
    return tag;
}

// The first byte is the lowest: 44 AC 00 00 in hex gives 0xAC44, or 44100. Without the cast to an
// unsigned byte, AC would be widened as a negative number and set all the higher bits.
std::uint32_t ReadLittleEndian(std::istream& stream)
{
    std::uint32_t number = 0;
    int shift = 0;
    for (const char byte : ReadTag(stream))
        number |= std::uint32_t(std::uint8_t(byte)) << std::exchange(shift, shift + 8);
    return number;
}

/// While it lives, standard error goes nowhere. Looking for a sound card that isn't there, the system's libraries print
/// a screenful that our one line says better.
class MutedStandardError {
public:
    MutedStandardError()
    {
        if (const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC); nowhere >= 0) {
            // Standard error is redirected only once a copy of it exists to restore it from.
            m_Saved = dup(STDERR_FILENO);
            if (m_Saved >= 0)
                dup2(nowhere, STDERR_FILENO);
            close(nowhere);
        }
    }

    ~MutedStandardError()
    {
        if (m_Saved >= 0) {
            dup2(m_Saved, STDERR_FILENO);
            close(m_Saved);
        }
    }

private:
    int m_Saved = -1;
};

/// Keeps SDL's audio running all the same: ending it waits for its search for devices, a tenth of a second.
class NoDeviceOutput final : public SoundOutput {
public:
    Voice Play(const AudioClip&, float, bool) override { return Voice::None; }

private:
    SdlSubsystem m_Audio{SDL_INIT_AUDIO};
};

class MixerOutput final : public SoundOutput {
public:
    MixerOutput()
        : m_IsOpen(m_Audio.IsRunning() &&
                   Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, 2, BufferSamples, nullptr, 0) == 0)
    {
        if (m_IsOpen)
            Mix_AllocateChannels(ChannelCount);
    }

    ~MixerOutput() override
    {
        // The chunks are freed while the mixer is still open. SDL's audio ends after this body,
        // when m_Audio is destroyed.
        m_Chunks.clear();
        if (m_IsOpen)
            Mix_CloseAudio();
    }

    bool IsOpen() const { return m_IsOpen; }

    Voice Play(const AudioClip& clip, float volume, bool loops) override
    {
        Mix_Chunk* chunk = ChunkOf(clip);
        // Gives -1 when all channels are busy; the new sound is then dropped and no older one is
        // cut off.
        const int channel = Mix_GroupAvailable(-1);
        if (!chunk || channel < 0)
            return Voice::None;
        // Counting starts at 1, since 0 is Voice::None.
        const auto voice = Voice(++m_VoiceCount);
        // This must come before SetVolume, which finds the channel by its voice. It also clears
        // the pause that the channel's last voice may have left.
        m_Channels[channel] = {voice};
        SetVolume(voice, volume);
        Mix_PlayChannel(channel, chunk, loops ? -1 : 0);
        // A sound that starts while the output is suspended is paused at once, and is heard after
        // SetSuspended(false).
        ApplyPause(channel);
        return voice;
    }

    void Stop(Voice voice) override
    {
        if (const auto channel = ChannelOf(voice))
            Mix_HaltChannel(*channel);
    }

    void SetPaused(Voice voice, bool isPaused) override
    {
        if (const auto channel = ChannelOf(voice)) {
            m_Channels[*channel].isPaused = isPaused;
            ApplyPause(*channel);
        }
    }

    void SetVolume(Voice voice, float volume) override
    {
        // Adding 0.5 rounds to the nearest of the mixer's 128 steps: 0.3 gives 38.9 and so 38.
        if (const auto channel = ChannelOf(voice))
            Mix_Volume(*channel, int(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
    }

    void SetSuspended(bool isSuspended) override
    {
        m_IsSuspended = isSuspended;
        for (int channel = 0; channel < ChannelCount; ++channel)
            ApplyPause(channel);
    }

private:
    struct Channel {
        Voice voice = Voice::None;
        bool isPaused = false;
    };
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };

    Mix_Chunk* ChunkOf(const AudioClip& clip)
    {
        const auto [entry, isNew] = m_Chunks.try_emplace(clip.file);
        // A failed load stays in the map as null, so it is logged once and not tried again at
        // every playing.
        if (isNew) {
            entry->second.reset(Mix_LoadWAV(clip.file.c_str()));
            if (!entry->second)
                Log::Error(fmt::format("Can't play {}: {}", clip.file.string(), SDL_GetError()));
        }
        return entry->second.get();
    }

    std::optional<int> ChannelOf(Voice voice) const
    {
        const auto channel = std::ranges::find(m_Channels, voice, &Channel::voice);
        // Channels that have not played yet hold None, so the search alone would find one for it.
        if (voice == Voice::None || channel == m_Channels.end())
            return std::nullopt;
        return int(channel - m_Channels.begin());
    }

    void ApplyPause(int channel)
    {
        // The two reasons to pause are kept apart, so that the end of a suspension doesn't wake a
        // voice that was paused by itself.
        if (m_IsSuspended || m_Channels[channel].isPaused)
            Mix_Pause(channel);
        else
            Mix_Resume(channel);
    }

    SdlSubsystem m_Audio{SDL_INIT_AUDIO};
    bool m_IsOpen;
    bool m_IsSuspended = false;
    int m_VoiceCount = 0;
    std::array<Channel, ChannelCount> m_Channels;
    std::map<std::filesystem::path, std::unique_ptr<Mix_Chunk, ChunkDeleter>> m_Chunks;
};

} // namespace

std::optional<AudioClip> AudioClip::Open(const std::filesystem::path& file)
{
    constexpr int ByteRateOffset = 8;

    std::ifstream stream(file, std::ios::binary);
    const bool isRiff = ReadTag(stream) == "RIFF";
    // Skips the size of the whole file.
    ReadLittleEndian(stream);
    if (!isRiff || ReadTag(stream) != "WAVE")
        return std::nullopt;

    // Walks the chunks until the data, which counts only after a format chunk has given the byte
    // rate. With 176400 bytes per second, 88200 bytes of data last half a second.
    for (std::uint32_t bytesPerSecond = 0; stream;) {
        const std::string tag = ReadTag(stream);
        const std::streamoff size = ReadLittleEndian(stream);
        const std::streamoff start = stream.tellg();
        if (tag == "fmt ")
            bytesPerSecond = ReadLittleEndian(stream.ignore(ByteRateOffset));
        else if (tag == "data" && bytesPerSecond > 0)
            return AudioClip{file.stem(), file, Seconds(double(size) / bytesPerSecond)};
        // Counted from `start`, however much of the chunk was read. Chunks are padded to an even
        // length: one of 5 bytes takes up 6.
        stream.seekg(start + size + size % 2);
    }
    return std::nullopt;
}

SoundOutput::Voice SilentSound::Play(const AudioClip& clip, float, bool)
{
    // Dropping the older 2048 names at once spares moving the whole list at every further playing.
    if (played.size() == MostRemembered)
        played.erase(played.begin(), played.begin() + MostRemembered / 2);
    played.push_back(clip.name);
    return Voice::None;
}

std::unique_ptr<SoundOutput> OpenSoundOutput()
{
    auto output = [] {
        // Lives only inside the lambda, so standard error is back before the warning below.
        const MutedStandardError quiet;
        return std::make_unique<MixerOutput>();
    }();
    if (output->IsOpen())
        return output;
    Log::Warning(fmt::format("No sound device, so the game runs silent: {}", SDL_GetError()));
    const MutedStandardError quiet;
    // `output` is destroyed after this object is made. Its hold on SDL's audio, if it started,
    // thus overlaps with the new one, and the subsystem isn't ended in between.
    return std::make_unique<NoDeviceOutput>();
}

} // namespace mahjong
