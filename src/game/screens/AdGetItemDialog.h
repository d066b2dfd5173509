/// Offers a hint or a shuffle for a rewarded ad, when the player has none left.
#pragma once

#include "foundation/panels/UIBase.h"
#include "game/level/RewardInfo.h"

namespace mahjong {

class ButtonTouchEffect;
class Image;
class Text;

/// Parameter: the `PropType`.
class AdGetItemDialog : public UIBase {
public:
    void Build();
    void CloseSelfUI() override;

protected:
    void OnShow(const PanelParams& params) override;
    void OnClosing() override;

private:
    void OnGetBtn();
    static std::vector<RewardInfo> RewardOf(PropType prop); ///< What one ad pays.
    static void Grant(PropType prop, Ref<AdGetItemDialog> dialog);

    Ref<ButtonTouchEffect> m_BtnClose;
    Ref<ButtonTouchEffect> m_BtnGet;
    Ref<Text> m_LabelTitle;
    Ref<Image> m_ImgIcon;
    Ref<Text> m_LabelDesc;

    PropType m_PropType = PropType::Hint;
};

} // namespace mahjong
