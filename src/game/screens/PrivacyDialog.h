/// Asks the player to accept the terms and the privacy policy. Accepting is the only way out.
#pragma once

#include "foundation/panels/UIBase.h"
#include "foundation/util/Singleton.h"

#include <string_view>

namespace mahjong {

class ButtonTouchEffect;
class HyperlinkText;

class PrivacyDialog : public UIBase, public SceneInstance<PrivacyDialog> {
public:
    void Build();
    void HandleBackButtonPress() override {}

    Action m_CloseCallBack; ///< Runs once the player has accepted.

protected:
    void OnShow(const PanelParams& params) override;

private:
    static void ClickLinkCallBack(std::string_view link);
    void OnConfirmBtn();

    Ref<HyperlinkText> m_LabelContent;
    Ref<ButtonTouchEffect> m_BtnConfirm;
};

} // namespace mahjong
