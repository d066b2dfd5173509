/// Asks before the back key on the home screen ends the game.
#pragma once

#include "foundation/panels/UIBase.h"

namespace mahjong {

class ButtonTouchEffect;

class ExitDialog : public UIBase {
public:
    void Build();

private:
    void OnShow(const PanelParams& params) override;

    Ref<ButtonTouchEffect> m_BtnClose;
    Ref<ButtonTouchEffect> m_BtnExit;
    Ref<ButtonTouchEffect> m_BtnCancel;
};

} // namespace mahjong
