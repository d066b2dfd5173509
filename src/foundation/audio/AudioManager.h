/// Owns the sound sources: one for music, and four for effects that are used in turn. Ask through `AudioModule`.
#pragma once

#include "foundation/util/Singleton.h"

#include <array>
#include <functional>
#include <string_view>

namespace mahjong {

class AudioSource;
struct AudioClip;

class AudioManager : public Component, public SceneInstance<AudioManager> {
public:
    static constexpr std::size_t MaxEffectAudioNum = 4;

    /// Gives null for a name without a sound.
    using ClipFinder = std::function<const AudioClip*(std::string_view name)>;

    explicit AudioManager(ClipFinder findClip) : m_FindClip(std::move(findClip)) {}

    /// Nothing is played before this.
    void AddAudioComponent();

    /// With `delay`, it starts at the end of the frame.
    void PlayBackgroundMusic(std::string_view name, bool delay);
    void StopBackgroundMusic();
    void PauseBackgroundMusic();
    void SetBackgroundVolume(float volume);

    /// Cuts off the oldest effect when four are playing.
    void PlayAudioEffect(std::string_view name);
    void StopAudioEffect();

private:
    const AudioClip* PlayableClip(std::string_view name) const;
    Routine StartMusicAtEndOfFrame(const AudioClip* clip);
    void StartMusic(const AudioClip* clip);

    ClipFinder m_FindClip;
    Ref<AudioSource> m_BackgroundAudioSource;
    std::array<Ref<AudioSource>, MaxEffectAudioNum> m_EffectAudioSourceList;
    std::size_t m_CurrentIndex = 0; ///< The effect source used last.
    RoutineHandle m_MusicStart;
};

} // namespace mahjong
