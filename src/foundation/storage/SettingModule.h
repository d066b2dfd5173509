/// The player's five switches: read once, and written through whenever one changes.
#pragma once

#include "foundation/util/Singleton.h"

namespace mahjong {

class SettingModule : public Singleton<SettingModule> {
public:
    void OnInit() override;

    bool AudioEffectState() const { return m_AudioEffectState; }
    bool AudioMusicState() const { return m_AudioMusicState; }
    bool HightLightState() const { return m_HightLightState; } ///< Covered tiles are shaded.
    bool AutoFitState() const { return m_AutoFitState; }       ///< The board is fitted anew as it shrinks.
    bool VibrateState() const { return m_VibrateState; }

    void SetAudioEffectState(bool state);
    void SetAudioMusicState(bool state); ///< Also starts or pauses the music.
    void SetHighLightState(bool state);
    void SetAutoFitState(bool state);
    void SetVibrateState(bool state);

private:
    bool m_AudioEffectState = true;
    bool m_AudioMusicState = true;
    bool m_HightLightState = false;
    bool m_AutoFitState = false;
    bool m_VibrateState = true;
};

} // namespace mahjong
