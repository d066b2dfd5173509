/// Invites the player into the running season, once a day.
#pragma once

#include "foundation/panels/UIBase.h"

namespace mahjong {

class ButtonTouchEffect;
class Image;
class Text;

class ActStartDialog : public UIBase {
public:
    void Build();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void RefreshTime();
    void OnPlayBtn();

    Ref<ButtonTouchEffect> m_CloseBtn, m_PlayBtn;
    Ref<Text> m_TitleText, m_SubText, m_TimeText;
    Ref<Image> m_Icon;
};

} // namespace mahjong
