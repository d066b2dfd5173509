/// Announces a new background or tile style, and flies it to the home screen's theme button.
#pragma once

#include "foundation/panels/UIBase.h"

namespace mahjong {

class Animator;
class ButtonTouchEffect;
class Image;

/// Parameters: the `ThemeState`, and the theme's index in its table.
class ThemeCollectDialog : public UIBase {
public:
    void Build();
    void HandleBackButtonPress() override;

protected:
    void OnShow(const PanelParams& params) override;

private:
    void BuildPresentation(int themeState, int id);
    void OnCollectBtn();
    void OnLanded();

    Ref<Image> m_Bg;
    Ref<Animator> m_Effect; ///< Presents the theme on "open", and shrinks it for its flight on "close".
    Ref<ButtonTouchEffect> m_BtnCollect;
    Ref<Node> m_FlyObj;
    bool m_IsCollected = false;
};

} // namespace mahjong
