/// The dialogs that change the player's picture and name. Each may be opened with an action, which runs after a change
/// has been stored. Nothing is stored until the player confirms.
#pragma once

#include "foundation/panels/UIBase.h"

#include <string>
#include <vector>

namespace mahjong {

class ButtonTouchEffect;
class InputField;

class PlayerHeadDialog : public UIBase {
public:
    void Build();

private:
    void OnShow(const PanelParams& params) override;
    void Select(int index);
    void OnConfirmBtn();

    Ref<ButtonTouchEffect> m_BtnClose;
    std::vector<Ref<ButtonTouchEffect>> m_HeadIconLists; ///< By picture number.
    Ref<ButtonTouchEffect> m_BtnConfirm;
    Action m_RefreshHeadAction;
    int m_OriHeadIndex = 0; ///< As stored when the dialog opened.
    int m_CurHeadIndex = 0;
};

class PlayerNameDialog : public UIBase {
public:
    void Build();

private:
    void OnShow(const PanelParams& params) override;
    void OnConfirmBtn();

    Ref<ButtonTouchEffect> m_BtnClose;
    Ref<InputField> m_InputPlayerName;
    Ref<ButtonTouchEffect> m_BtnConfirm;
    Action m_RefreshNameAction;
    std::string m_name; ///< As stored when the dialog opened.
};

} // namespace mahjong
