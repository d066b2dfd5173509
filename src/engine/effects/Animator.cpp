/*
 * Every way of starting a clip ends in Restart, which kills the current sequence and then has the
 * clip fill a new one or, while the animator is not running, leaves it pending for OnEnable.
 */
#include "engine/effects/Animator.h"

#include "core/Log.h"

namespace mahjong {

Animator& Animator::AddClip(std::string trigger, Clip clip)
{
    m_Clips[std::move(trigger)] = std::move(clip);
    return *this;
}

Animator& Animator::SetDefaultClip(Clip clip)
{
    AddClip("", std::move(clip));
    if (m_Current.empty() && !m_IsPending)
        Restart();
    return *this;
}

void Animator::SetTrigger(const std::string& trigger)
{
    if (!m_Clips.contains(trigger)) {
        Log::Warning(Owner().Path() + " has no animation \"" + trigger + '"');
        return;
    }
    m_Current = trigger;
    Restart();
}

void Animator::Restart()
{
    m_Playing.Kill();
    m_IsPending = !IsActiveAndEnabled();
    if (const auto clip = m_Clips.find(m_Current); clip != m_Clips.end() && !m_IsPending)
        clip->second(m_Playing = Sequence(*this));
}

void Animator::OnEnable()
{
    if (m_IsPending)
        Restart();
    else
        m_Playing.Play();
}

void Animator::OnDisable()
{
    if (Owner().IsActiveInScene()) {
        m_Playing.Pause();
        return;
    }
    // With the name cleared, Restart ends the sequence and leaves the default clip pending for
    // OnEnable.
    m_Current.clear();
    Restart();
}

} // namespace mahjong
