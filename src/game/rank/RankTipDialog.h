/// Explains the contest in three pictures.
#pragma once

#include "foundation/panels/UIBase.h"

namespace mahjong {

class Button;
class Image;
class Text;

class RankTipDialog : public UIBase {
public:
    void Build();

protected:
    void OnShow(const PanelParams& params) override;

private:
    Ref<Text> m_LabelTitle;
    Ref<Image> m_ImgIcon;
    Ref<Button> m_BtnClose;
};

} // namespace mahjong
