/// The settings over a level, which are also its pause dialog, and those of the home screen.
#pragma once

#include "foundation/panels/UIBase.h"

#include <array>

namespace mahjong {

class Button;
class ButtonTouchEffect;
class Image;
class Text;

/// What the two have in common: the player's switches, help, support, the legal pages and the version.
class SettingDialogBase : public UIBase {
protected:
    enum Switch { Music, Sound, Vibration, Highlight, AutoFit, SwitchCount };

    void OnShow(const PanelParams& params) override;
    /// Reports the switches that differ from how the player found them.
    void OnClosing() override;
    virtual void OnSwitched(Switch /*which*/) {}

    /// Makes the dialog, with so much room left free above the switches and so much below the help buttons.
    Node& BuildFrame(float roomAbove, float roomBelow);

private:
    struct SwitchRow {
        Ref<ButtonTouchEffect> button;
        Ref<Image> on;
        Ref<Image> off;
        bool wasOn = false; ///< When the dialog opened.
    };

    void OnSwitchBtn(int which);
    void RefreshSwitch(int which);
    void OnHowBtn();

    void BuildSwitches(Node& list);
    void BuildFooter(Node& body);

    Ref<ButtonTouchEffect> m_BtnClose;
    std::array<SwitchRow, SwitchCount> m_Switches;
    Ref<ButtonTouchEffect> m_BtnHow;
    Ref<ButtonTouchEffect> m_BtnContact;
    Ref<Button> m_BtnService;
    Ref<Text> m_LabelVersion;
    Ref<Button> m_BtnPrivacy;
};

/// Stops the level's clock. Only `CloseSelfUI` starts it again: a restarted level and the rules see to it themselves.
class SettingDialog : public SettingDialogBase {
public:
    void Build();
    void CloseSelfUI() override;

private:
    void OnShow(const PanelParams& params) override;
    void OnClosing() override;
    void OnSwitched(Switch which) override;
    void OnRestartBtn();

    Ref<ButtonTouchEffect> m_BtnRestart;
    Ref<ButtonTouchEffect> m_BtnContinue;
};

/// Also shows the player's picture and name, and leads to the dialogs that change them.
class SettingHomeDialog : public SettingDialogBase {
public:
    void Build();

private:
    void OnShow(const PanelParams& params) override;
    void OnHeadBtn();
    void OnNameBtn();
    void RefreshHead();
    void RefreshName();

    Ref<ButtonTouchEffect> m_BtnHead;
    Ref<Image> m_ImgHead;
    Ref<Image> m_ImgHeadPoint;
    Ref<ButtonTouchEffect> m_BtnName;
    Ref<Text> m_LabelName;
};

} // namespace mahjong
