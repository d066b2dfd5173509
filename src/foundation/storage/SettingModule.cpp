/*
 * Keeps the switches in memory, where the getters read them, and in the store, where they outlast
 * the run. `OnInit` must come before the getters are relied on, since until then they give the
 * built-in defaults. Each setter updates both places, and only the one for music also acts at
 * once.
 */
#include "foundation/storage/SettingModule.h"

#include "foundation/audio/AudioModule.h"
#include "foundation/storage/PlayerPrefsUtil.h"

namespace mahjong {

void SettingModule::OnInit()
{
    // The member's initial value serves as the default, and `GetBool` stores it when the key holds
    // nothing.
    m_AudioEffectState = PlayerPrefsUtil::GetBool(GameDefine::AudioEffectState, m_AudioEffectState);
    m_AudioMusicState = PlayerPrefsUtil::GetBool(GameDefine::AudioMusicState, m_AudioMusicState);
    m_HightLightState = PlayerPrefsUtil::GetBool(GameDefine::LightState, m_HightLightState);
    m_AutoFitState = PlayerPrefsUtil::GetBool(GameDefine::AutoFitState, m_AutoFitState);
    m_VibrateState = PlayerPrefsUtil::GetBool(GameDefine::VibrateState, m_VibrateState);
}

void SettingModule::SetAudioEffectState(bool state)
{
    m_AudioEffectState = state;
    PlayerPrefsUtil::SetBool(GameDefine::AudioEffectState, state);
}

void SettingModule::SetAudioMusicState(bool state)
{
    m_AudioMusicState = state;
    PlayerPrefsUtil::SetBool(GameDefine::AudioMusicState, state);
    // The member is already set here, so code that asks `AudioMusicState` during these calls gets
    // the new value.
    if (state)
        AudioModule::Instance().PlayBackgroundMusic();
    else
        AudioModule::Instance().PauseBackgroundMusic();
}

void SettingModule::SetHighLightState(bool state)
{
    m_HightLightState = state;
    PlayerPrefsUtil::SetBool(GameDefine::LightState, state);
}

void SettingModule::SetAutoFitState(bool state)
{
    m_AutoFitState = state;
    PlayerPrefsUtil::SetBool(GameDefine::AutoFitState, state);
}

void SettingModule::SetVibrateState(bool state)
{
    m_VibrateState = state;
    PlayerPrefsUtil::SetBool(GameDefine::VibrateState, state);
}

} // namespace mahjong
