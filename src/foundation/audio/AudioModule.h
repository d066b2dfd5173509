/// How the game asks for sound. It obeys the player's switches and remembers the music track while music is off.
#pragma once

#include "foundation/util/Singleton.h"

#include <string>
#include <string_view>

namespace mahjong {

class AudioModule : public Singleton<AudioModule> {
public:
    void PlayAudioEffect(std::string_view name);
    void StopAudioEffect();

    /// Chooses a track and starts it. Asking for the chosen one again changes nothing.
    void PlayBackgroundMusic(std::string_view name);
    /// Starts the chosen track again.
    void PlayBackgroundMusic();
    void PauseBackgroundMusic();
    void StopBackgroundMusic();
    void SetBackgroundVolume(float volume);

    /// Whether asking for this track would change the music.
    bool IsPlayBGM(std::string_view name) const;

private:
    std::string m_CurSelectBackgroundName;
};

} // namespace mahjong
