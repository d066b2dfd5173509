/// The seven gifts of the sign-in. The player picks a day that is open and claims it.
#pragma once

#include "foundation/panels/UIBase.h"
#include "game/signin/SignInModel.h"

#include <array>

namespace mahjong {

class ButtonTouchEffect;
class SignItem;

/// Parameters: the `Node` that claimed props fly to and, optionally, an `Action` for the close button.
class SignInDialog : public UIBase {
public:
    void Build();
    void OnSelectSignItem(int day);

protected:
    void OnShow(const PanelParams& params) override;

private:
    void Refresh();
    void Select(Ref<SignItem> item);
    bool CanGet() const;
    void OnGetBtn();
    void OnCloseBtn();

    Ref<ButtonTouchEffect> m_BtnClose;
    std::array<Ref<SignItem>, SignInModel::DayCount> m_SignItemLists;
    Ref<ButtonTouchEffect> m_BtnGet;
    Ref<Node> m_ImgGetOn;
    Ref<Node> m_ImgGetOff;

    Ref<SignItem> m_SelectItem;
    Action m_ClockAction;
    Ref<Node> m_CollectRoot;
};

} // namespace mahjong
