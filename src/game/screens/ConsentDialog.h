/// Asks whether the player's data may be used for ads and analytics, where the law wants that asked. Either answer
/// closes it; the back key is neither.
#pragma once

#include "foundation/panels/UIBase.h"

namespace mahjong {

class Button;
class ButtonTouchEffect;

class ConsentDialog : public UIBase {
public:
    /// Opens the dialog once the loading screen, which has a question of its own, has gone.
    static void Ask(Callback<bool> onAnswer);

    void Build();
    void HandleBackButtonPress() override {}

protected:
    void OnShow(const PanelParams& params) override;

private:
    void Answer(bool hasAgreed);

    Ref<ButtonTouchEffect> m_BtnAgree;
    Ref<ButtonTouchEffect> m_BtnDecline;
    Ref<Button> m_BtnPrivacy;
    Callback<bool> m_OnAnswer;
};

} // namespace mahjong
