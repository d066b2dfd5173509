/// On/off switches: one that swaps its picture, and one whose handle also slides across.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace mahjong {

/// Works with the button on its node, and adds one if there is none.
class SwitchButton : public Component {
public:
    // ---- Set by the template
    Ref<Image> m_Image;
    const Sprite* m_SpriteOn = nullptr;
    const Sprite* m_SpriteOff = nullptr;
    Ref<Image> m_Backgroud; ///< Optional.
    const Sprite* m_BgOn = nullptr;
    const Sprite* m_BgOff = nullptr;

    /// Whether its button takes taps.
    bool Enabled() const { return m_Btn->IsEnabled(); }
    void SetButtonEnabled(bool enabled) { m_Btn->SetEnabled(enabled); }

    bool IsOn() const { return isOn; }

    /// Shows the state, without calling back.
    virtual void AddListener(bool on, Callback<bool> onSwitched);

protected:
    void OnCreate() override;
    void OnStart() override;

    virtual void SwitchState();
    virtual void UpdateState();

private:
    Ref<Button> m_Btn;
    bool isOn = false;
    Callback<bool> clickAction;
};

class SwitchAniButton : public SwitchButton {
public:
    // ---- Set by the template
    Ref<Node> m_Handler;
    Ref<Node> m_OnMark; ///< Both optional, and hidden while the handle slides.
    Ref<Node> m_OffMark;
    Seconds m_MoveTime = 0.2s;
    Vec2 m_HandlerOnPosX{50, 0}; ///< The handle's place when on; it is opposite when off.

    void AddListener(bool on, Callback<bool> onSwitched) override;

    /// Switches as a tap would, unless it is in that state or sliding. Gives the state afterwards.
    bool ChangeState(bool on);

protected:
    void OnStart() override;
    void OnDisable() override;
    void SwitchState() override;

private:
    Vec2 RestPosition() const { return IsOn() ? m_HandlerOnPosX : -m_HandlerOnPosX; }
    void Settle();
    Routine Slide();

    RoutineHandle m_Slide;
};

} // namespace mahjong
