/// Announces a new contest: its goal and how long it runs.
#pragma once

#include "foundation/panels/UIBase.h"

namespace mahjong {

class ButtonTouchEffect;
class Image;
class Text;

/// Parameters, both optional: the `Action` of the play button, and a `bool` that is true when the dialog interrupts a
/// flow which must go on however it is closed.
class RankStartDialog : public UIBase {
public:
    void Build();
    void HandleBackButtonPress() override;

protected:
    void OnShow(const PanelParams& params) override;
    void OnShowOver() override { SetBackClickState(true); }
    void OnClosing() override { CancelInvokes(); }

private:
    void RefreshTime();
    void OnPlayBtn();
    void OnCloseBtn();

    Ref<Text> m_LabelTitle;
    Ref<Text> m_LabelTime;
    Ref<Image> m_ImgIcon;
    Ref<ButtonTouchEffect> m_BtnClose;
    Ref<ButtonTouchEffect> m_BtnPlay;
    Ref<Text> m_LabelPlay;

    Action m_OnCloseAction;
    bool isGame = false;
};

} // namespace mahjong
