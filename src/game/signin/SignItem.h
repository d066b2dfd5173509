/// One day of the sign-in dialog: its gift, and whether that is selected or claimed.
#pragma once

#include "engine/scene/Component.h"

namespace mahjong {

class ButtonTouchEffect;
class SignInDialog;
class Text;

class SignItem : public Component {
public:
    /// Draws that day's gift over the node's rectangle.
    void Build(int day);

    void Init(int day, SignInDialog& dialog);
    void RefreshUI();
    void SetSelectState(bool isSelected);
    void SetCompleteState(bool isOn, bool isAnimated);

    int Day() const { return m_Day; }

private:
    Ref<ButtonTouchEffect> m_BtnClick;
    Ref<Text> m_LabelTitle;
    Ref<Node> m_CtnOk;
    Ref<Node> m_CtnOkAni; ///< The same mark, stamped on as it appears.
    Ref<Node> m_CtnSelect;
    Ref<Node> m_CtnReady; ///< The green card under a gift that can be claimed.
    int m_Day = 0;
};

} // namespace mahjong
