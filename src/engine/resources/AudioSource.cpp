/*
 * Drives one voice of the sound output and reckons in game time when its clip runs out. Nothing
 * reports the end: m_State stays Playing, and IsPlaying compares the clock with m_EndsAt.
 */
#include "engine/resources/AudioSource.h"

#include "engine/EngineHost.h"
#include "engine/Time.h"

namespace mahjong {
namespace {

SoundOutput& Output()
{
    return EngineHost::Current().Sound();
}

} // namespace

AudioSource& AudioSource::SetClip(const AudioClip* clip)
{
    // Setting the same clip again leaves it playing.
    if (std::exchange(m_Clip, clip) != clip)
        Stop();
    return *this;
}

AudioSource& AudioSource::SetVolume(float volume)
{
    m_Volume = volume;
    Output().SetVolume(m_Voice, volume);
    return *this;
}

AudioSource& AudioSource::SetLoop(bool loops)
{
    m_Loops = loops;
    return *this;
}

void AudioSource::Play()
{
    if (m_State == State::Paused)
        return UnPause();
    // Comes before the checks, so a clip that is already playing ends even if no new one can
    // start.
    Stop();
    if (!m_Clip || !IsActiveAndEnabled())
        return;
    m_Voice = Output().Play(*m_Clip, m_Volume, m_Loops);
    m_State = State::Playing;
    m_EndsAt = m_Loops ? Seconds::max() : Time::Elapsed() + m_Clip->length;
}

void AudioSource::Stop()
{
    Output().Stop(std::exchange(m_Voice, SoundOutput::Voice::None));
    m_State = State::Stopped;
}

void AudioSource::Pause()
{
    if (!IsPlaying())
        return;
    Output().SetPaused(m_Voice, true);
    m_State = State::Paused;
    m_PausedAt = Time::Elapsed();
}

void AudioSource::UnPause()
{
    if (m_State != State::Paused)
        return;
    Output().SetPaused(m_Voice, false);
    m_State = State::Playing;
    // The end moves by the length of the pause: due at 10, paused at 4 and resumed at 7, it
    // becomes 13.
    m_EndsAt += Time::Elapsed() - m_PausedAt;
}

bool AudioSource::IsPlaying() const
{
    return m_State == State::Playing && Time::Elapsed() < m_EndsAt;
}

} // namespace mahjong
