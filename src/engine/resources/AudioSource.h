/// Plays one clip at a time. It falls silent when it is disabled or destroyed.
#pragma once

#include "engine/scene/Component.h"
#include "platform/Sound.h"

namespace mahjong {

class AudioSource : public Component {
public:
    const AudioClip* Clip() const { return m_Clip; }

    /// Stops another clip that is playing.
    AudioSource& SetClip(const AudioClip* clip);

    float Volume() const { return m_Volume; }
    AudioSource& SetVolume(float volume);

    /// Takes effect the next time that the clip starts.
    bool Loops() const { return m_Loops; }
    AudioSource& SetLoop(bool loops);

    /// Goes on from a pause, or else starts the clip from its beginning.
    void Play();
    void Stop();
    void Pause();
    void UnPause();

    /// False while paused. It goes by game time, so it is the same with a sound device and without.
    bool IsPlaying() const;

protected:
    void OnDisable() override { Stop(); }

private:
    enum class State { Stopped, Playing, Paused };

    const AudioClip* m_Clip = nullptr;
    float m_Volume = 1;
    bool m_Loops = false;
    State m_State = State::Stopped;
    SoundOutput::Voice m_Voice = SoundOutput::Voice::None;
    Seconds m_EndsAt{0};   ///< Game time.
    Seconds m_PausedAt{0}; ///< Game time.
};

} // namespace mahjong
