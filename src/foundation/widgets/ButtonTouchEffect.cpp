#include "foundation/widgets/ButtonTouchEffect.h"

#include "engine/ui/Button.h"
#include "foundation/audio/AudioModule.h"
#include "foundation/audio/VibrateUtil.h"

namespace mahjong {

namespace {

constexpr float SmallestRestScale = 0.1f; ///< A button made smaller than this is waiting to grow in.
constexpr float PressedScale = 0.96f;
constexpr float ReleasedScale = 1.1f;

} // namespace

void ButtonTouchEffect::OnCreate()
{
    Widget().Clicked.Add(Bind(this, &ButtonTouchEffect::OnClick));
    const float scale = Owner().Scale().x;
    m_LocalScale = scale < SmallestRestScale ? 1 : scale;
}

Button& ButtonTouchEffect::Widget() const
{
    return Owner().GetOrAdd<Button>();
}

void ButtonTouchEffect::AddListener(Action callback, bool isDelayClick, bool isPlayAudio, bool isVibrate)
{
    if (m_Callback && m_Callback == callback)
        return;
    m_Callback = std::move(callback);
    m_ParamCallback = nullptr;
    Listen(isDelayClick, isPlayAudio, isVibrate);
}

void ButtonTouchEffect::AddListener(Callback<int> callback, int param, bool isDelayClick, bool isPlayAudio,
                                    bool isVibrate)
{
    if (m_ParamCallback && m_ParamCallback == callback)
        return;
    m_ParamCallback = std::move(callback);
    m_Param = param;
    m_Callback = nullptr;
    Listen(isDelayClick, isPlayAudio, isVibrate);
}

void ButtonTouchEffect::Listen(bool isDelayClick, bool isPlayAudio, bool isVibrate)
{
    m_IsPlayAudio = isPlayAudio;
    m_IsVibrate = isVibrate;
    if (m_GuardTime == 0s)
        m_GuardTime = isDelayClick ? 0.3s : 0.1s;
}

void ButtonTouchEffect::OnClick()
{
    if (!m_CanClick || m_GuardTime == 0s)
        return;
    if (m_IsPlayAudio)
        AudioModule::Instance().PlayAudioEffect("btn_click");
    if (m_IsVibrate)
        VibrateUtil::BtnClickVibrate();

    // Scheduled first, so that a handler which throws doesn't leave the button dead.
    m_CanClick = false;
    Invoke([this] { m_CanClick = true; }, m_GuardTime);
    if (m_Callback)
        m_Callback();
    else
        m_ParamCallback(m_Param);
}

void ButtonTouchEffect::SetEnable(bool state)
{
    m_IsCanTouch = state;
    Widget().SetEnabled(state);
}

void ButtonTouchEffect::SetInteractable(bool interactable)
{
    Widget().SetInteractable(interactable);
}

bool ButtonTouchEffect::IsInteractable() const
{
    return Widget().IsInteractable();
}

/// False when the button is not to be animated.
bool ButtonTouchEffect::RestartPressAnimation()
{
    // One that is not yet interactable may be growing in, or waiting to, and must not be scaled up early.
    if (!IsInteractable() && !m_IsPressed)
        return false;
    KillAni();
    if (m_IsCanTouch)
        m_Ani = Sequence(*this);
    else
        SetScale(m_LocalScale);
    return m_IsCanTouch;
}

void ButtonTouchEffect::OnPointerDown(const PointerEvent&)
{
    m_IsPressed = RestartPressAnimation();
    if (m_IsPressed)
        m_Ani.Append(ScaleTo(*this, m_LocalScale * PressedScale, 0.2s));
}

void ButtonTouchEffect::OnPointerUp(const PointerEvent&)
{
    if (RestartPressAnimation())
        m_Ani.Append(ScaleTo(*this, m_LocalScale * ReleasedScale, 0.13s)).Append(ScaleTo(*this, m_LocalScale, 0.12s));
    m_IsPressed = false;
}

} // namespace mahjong
