/// What follows when no free pair is left: start again, or shuffle and play on for a prop or an ad.
#pragma once

#include "foundation/panels/UIBase.h"

namespace mahjong {

class ButtonTouchEffect;
class Text;

/// Parameter: the level's number.
class FailContent : public UIBase {
public:
    void Build();

    /// Leaves the player on the stuck board.
    void CloseSelfUI() override;

protected:
    void OnShow(const PanelParams& params) override;
    void OnClosing() override;

private:
    void OnRetryBtn();
    void OnReviveBtn();
    void Revive();

    Ref<ButtonTouchEffect> m_BtnClose;
    Ref<ButtonTouchEffect> m_BtnRetry;
    Ref<ButtonTouchEffect> m_BtnRevive;
    Ref<Node> m_CtnNum; ///< How many shuffles the player has.
    Ref<Text> m_LabelNum;
    Ref<Text> m_LabelUse;
    Ref<Node> m_ImgAd;
};

} // namespace mahjong
