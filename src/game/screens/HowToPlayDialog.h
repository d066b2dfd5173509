/// The rules, on a few pages that are turned with buttons or by swiping. Over a level it stops the clock.
#pragma once

#include "foundation/panels/UIBase.h"

#include <vector>

namespace mahjong {

class ButtonTouchEffect;
class HowToPlayPage;
class Image;

class HowToPlayDialog : public UIBase {
public:
    void Build();
    void CloseSelfUI() override;

    /// Runs once, when the player closes the dialog.
    void SetCloseAction(Action act) { m_CloseAction = std::move(act); }

    /// Show the buttons and the dots of page `index`, counted from 0.
    void RefreshDirBtn(int index, int totalIndex);
    void RefreshPoint(int index);

private:
    void OnShow(const PanelParams& params) override;
    void OnClosing() override;

    Ref<ButtonTouchEffect> m_BtnClose;
    Ref<HowToPlayPage> m_Page;
    Ref<ButtonTouchEffect> m_BtnLeft;
    Ref<ButtonTouchEffect> m_BtnRight;
    Ref<ButtonTouchEffect> m_BtnRightCenter; ///< Alone on the first page.
    Ref<ButtonTouchEffect> m_BtnDownClose;   ///< In place of `m_BtnRight` on the last.
    Ref<Node> m_CtnPoint;
    Action m_CloseAction;
    std::vector<Ref<Image>> m_ImagePointLists; ///< A dot for each page.
};

} // namespace mahjong
