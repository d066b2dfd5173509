/*
 * Plays one looping music track and short effects through sources that AddAudioComponent puts on
 * the owner. Requests resolve a name through PlayableClip and do nothing when it gives null. Music
 * can start at once or through a routine at the end of the frame, and any later start, stop or
 * pause cancels that routine.
 */
#include "foundation/audio/AudioManager.h"

#include "engine/resources/AudioSource.h"
#include "foundation/storage/SettingModule.h"

namespace mahjong {

namespace {

constexpr float MusicVolume = 0.125f;
constexpr float ClickVolume = 0.25f;

} // namespace

void AudioManager::AddAudioComponent()
{
    m_BackgroundAudioSource = Owner().Add<AudioSource>().SetLoop(true).SetVolume(MusicVolume);
    for (Ref<AudioSource>& source : m_EffectAudioSourceList)
        source = Owner().Add<AudioSource>();
}

const AudioClip* AudioManager::PlayableClip(std::string_view name) const
{
    // The music source is created together with the effect sources, so this one test tells
    // PlayAudioEffect, too, that its sources have been set up.
    return m_BackgroundAudioSource && !name.empty() ? m_FindClip(name) : nullptr;
}

void AudioManager::PlayBackgroundMusic(std::string_view name, bool delay)
{
    const AudioClip* clip = PlayableClip(name);
    if (!clip)
        return;
    // A delayed start still pending would otherwise replace this clip at the end of the frame.
    m_MusicStart.Stop();
    if (delay)
        m_MusicStart = StartRoutine(StartMusicAtEndOfFrame(clip));
    else
        StartMusic(clip);
}

Routine AudioManager::StartMusicAtEndOfFrame(const AudioClip* clip)
{
    co_await EndOfFrame();
    // Undoes an earlier SetBackgroundVolume. The immediate start leaves the volume as it is.
    m_BackgroundAudioSource->SetVolume(MusicVolume);
    StartMusic(clip);
}

void AudioManager::StartMusic(const AudioClip* clip)
{
    // A source that is still playing once the clip is set isn't told to play again.
    if (!m_BackgroundAudioSource->SetClip(clip).IsPlaying())
        m_BackgroundAudioSource->Play();
}

void AudioManager::StopBackgroundMusic()
{
    m_MusicStart.Stop();
    if (m_BackgroundAudioSource)
        m_BackgroundAudioSource->Stop();
}

void AudioManager::PauseBackgroundMusic()
{
    m_MusicStart.Stop();
    if (m_BackgroundAudioSource && m_BackgroundAudioSource->IsPlaying())
        m_BackgroundAudioSource->Pause();
}

void AudioManager::SetBackgroundVolume(float volume)
{
    if (SettingModule::Instance().AudioMusicState() && m_BackgroundAudioSource && m_BackgroundAudioSource->Clip())
        m_BackgroundAudioSource->SetVolume(volume);
}

void AudioManager::PlayAudioEffect(std::string_view name)
{
    const AudioClip* clip = PlayableClip(name);
    if (!clip)
        return;
    // Starting from 0, the effects use sources 1, 2, 3, 0 and then 1 again.
    m_CurrentIndex = (m_CurrentIndex + 1) % MaxEffectAudioNum;
    AudioSource& source = *m_EffectAudioSourceList[m_CurrentIndex];
    source.Stop();
    source.SetVolume(name == "click" ? ClickVolume : 1).SetClip(clip).Play();
}

void AudioManager::StopAudioEffect()
{
    for (const Ref<AudioSource>& source : m_EffectAudioSourceList) {
        // The entries are null until AddAudioComponent has run.
        if (source)
            source->Stop();
    }
}

} // namespace mahjong
