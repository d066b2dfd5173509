/// What every button of the game has: a press animation, a click sound, a light vibration and a guard against double
/// taps. Screens bind their handlers here, never on the button itself.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Pointer.h"
#include "engine/tween/Tween.h"

namespace mahjong {

class Button;

/// Uses the `Button` on its node, adding one if there is none.
class ButtonTouchEffect : public Component, public PressHandler {
public:
    /// Replaces the handler, unless it is an equal one. After a click, further ones are refused for 0.3 s, or for 0.1 s
    /// when the first handler was bound without `isDelayClick`.
    void AddListener(Action callback, bool isDelayClick = true, bool isPlayAudio = true, bool isVibrate = true);

    /// For a row of like buttons: the handler gets `param` with each click.
    void AddListener(Callback<int> callback, int param, bool isDelayClick = true, bool isPlayAudio = true,
                     bool isVibrate = true);

    /// Turns the button and its press animation on or off.
    void SetEnable(bool state);
    void SetInteractable(bool interactable);
    bool IsInteractable() const;
    void KillAni() { m_Ani.Kill(); }

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;

protected:
    void OnCreate() override;

private:
    Button& Widget() const;
    void Listen(bool isDelayClick, bool isPlayAudio, bool isVibrate);
    void OnClick();
    bool RestartPressAnimation();

    Action m_Callback;
    Callback<int> m_ParamCallback;
    int m_Param = 0;
    Sequence m_Ani;
    Seconds m_GuardTime{0}; ///< Zero until a handler is bound.
    float m_LocalScale = 1; ///< At rest.
    bool m_IsPlayAudio = true;
    bool m_IsVibrate = true;
    bool m_IsCanTouch = true;
    bool m_CanClick = true;
    bool m_IsPressed = false;
};

} // namespace mahjong
