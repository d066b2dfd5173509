/*
 * Flips a state on each tap, tells the callback and redraws. The animated switch adds a routine
 * that moves the handle, and while that routine runs it takes no further switch. AddListener sets
 * the state directly, so the callback hears only of switches.
 */
#include "foundation/widgets/SwitchButton.h"

#include "engine/Time.h"
#include "foundation/audio/AudioModule.h"
#include "foundation/util/ExtensionMethod.h"

namespace mahjong {

void SwitchButton::AddListener(bool on, Callback<bool> onSwitched)
{
    isOn = on;
    clickAction = std::move(onSwitched);
    UpdateState();
}

void SwitchButton::OnCreate()
{
    m_Btn = Owner().GetOrAdd<Button>();
}

void SwitchButton::OnStart()
{
    // SwitchState is virtual, so a tap on an animated switch runs its override.
    m_Btn->Clicked.Add(Bind(this, &SwitchButton::SwitchState));
    UpdateState();
}

void SwitchButton::SwitchState()
{
    isOn = !isOn;
    // The state is already new here, and the pictures are chosen afterwards, so a callback that
    // sets the state back through AddListener has the last word.
    clickAction(isOn);
    UpdateState();
    AudioModule::Instance().PlayAudioEffect("btn_click");
}

void SwitchButton::UpdateState()
{
    if (m_Backgroud)
        m_Backgroud->SetSprite(isOn ? m_BgOn : m_BgOff);
    m_Image->SetSprite(isOn ? m_SpriteOn : m_SpriteOff).SetNativeSize();
}

void SwitchAniButton::AddListener(bool on, Callback<bool> onSwitched)
{
    SwitchButton::AddListener(on, std::move(onSwitched));
    m_Slide.Stop();
    Settle();
}

bool SwitchAniButton::ChangeState(bool on)
{
    if (on != IsOn())
        SwitchState();
    return IsOn();
}

void SwitchAniButton::OnStart()
{
    SwitchButton::OnStart();
    if (!m_Slide)
        Settle();
}

// Being hidden ends a slide halfway.
void SwitchAniButton::OnDisable()
{
    m_Slide.Stop();
    if (m_Handler)
        Settle();
}

void SwitchAniButton::SwitchState()
{
    // This also holds for ChangeState, which then returns the unchanged state.
    if (m_Slide)
        return;
    SwitchButton::SwitchState();
    if (IsActiveAndEnabled())
        m_Slide = StartRoutine(Slide());
    else
        Settle();
}

void SwitchAniButton::Settle()
{
    m_Handler->SetAnchoredPosition(RestPosition());
    ExtensionMethod::SafeSetActive(m_OnMark, IsOn());
    ExtensionMethod::SafeSetActive(m_OffMark, !IsOn());
}

Routine SwitchAniButton::Slide()
{
    ExtensionMethod::SafeSetActive(m_OnMark, false);
    ExtensionMethod::SafeSetActive(m_OffMark, false);
    for (Seconds elapsed = 0s; elapsed < m_MoveTime;) {
        co_await EndOfFrame();
        elapsed += Time::Delta();
        // The factor runs from -1 to 1: with x = 50, 0.05 s of 0.2 s gives -0.5 and so -25. A last
        // step past the end is put right by Settle in the same frame.
        m_Handler->SetAnchoredPosition(RestPosition() * float(2 * elapsed / m_MoveTime - 1));
    }
    Settle();
}

} // namespace mahjong
