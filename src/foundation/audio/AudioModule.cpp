/*
 * Stands between the game and the scene's AudioManager, which may be absent. Starting a sound
 * requires the matching player setting, while stopping and pausing don't. The name of the chosen
 * track is kept here, so music can be resumed after its setting is switched on.
 */
#include "foundation/audio/AudioModule.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/storage/SettingModule.h"

namespace mahjong {

void AudioModule::PlayAudioEffect(std::string_view name)
{
    if (AudioManager* audio = AudioManager::Instance(); audio && SettingModule::Instance().AudioEffectState())
        audio->PlayAudioEffect(name);
}

void AudioModule::StopAudioEffect()
{
    if (AudioManager* audio = AudioManager::Instance())
        audio->StopAudioEffect();
}

void AudioModule::PlayBackgroundMusic(std::string_view name)
{
    // Also establishes that there is a manager, which the unchecked call below relies on.
    if (!IsPlayBGM(name))
        return;
    StopBackgroundMusic();
    // Stored even when music is off, for the overload without a name to start later.
    m_CurSelectBackgroundName = name;
    if (SettingModule::Instance().AudioMusicState())
        AudioManager::Instance()->PlayBackgroundMusic(name, true);
}

void AudioModule::PlayBackgroundMusic()
{
    // With no track chosen yet the name is empty, and the manager ignores it.
    if (AudioManager* audio = AudioManager::Instance(); audio && SettingModule::Instance().AudioMusicState())
        audio->PlayBackgroundMusic(m_CurSelectBackgroundName, false);
}

void AudioModule::PauseBackgroundMusic()
{
    if (AudioManager* audio = AudioManager::Instance())
        audio->PauseBackgroundMusic();
}

void AudioModule::StopBackgroundMusic()
{
    if (AudioManager* audio = AudioManager::Instance())
        audio->StopBackgroundMusic();
}

void AudioModule::SetBackgroundVolume(float volume)
{
    if (AudioManager* audio = AudioManager::Instance())
        audio->SetBackgroundVolume(volume);
}

bool AudioModule::IsPlayBGM(std::string_view name) const
{
    // Stopping or pausing doesn't clear the chosen name, so the same track counts as no change
    // even in silence.
    return !name.empty() && AudioManager::Instance() && name != m_CurSelectBackgroundName;
}

} // namespace mahjong
