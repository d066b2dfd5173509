/// The win screen of an activity level. It leads back to the map or into the next level.
#pragma once

#include "engine/tween/Tween.h"
#include "foundation/panels/UIBase.h"
#include "rules/GameLevel.h"

#include <vector>

namespace mahjong {

class ButtonTouchEffect;
class CanvasGroup;
class Image;
class Text;
struct Sprite;

class ActSuccessPanel : public UIBase {
public:
    /// The panel's one parameter.
    struct Data {
        int m_NextLevel = 0;
        GameLevel m_GameLevel;        ///< The level just won.
        bool m_IsRewardLevel = false; ///< It carried a medal.
    };

    void Build();
    void HandleBackButtonPress() override;

protected:
    void OnCreate() override;
    void OnShow(const PanelParams& params) override;

private:
    std::vector<Ref<ButtonTouchEffect>> ChooseButtons() const;
    void ShowTarget();
    void PlayShowAni(const std::vector<Ref<ButtonTouchEffect>>& buttons);
    void OnNextBtn();
    void OnBackBtn();

    Ref<ButtonTouchEffect> m_NextBtn;
    Ref<ButtonTouchEffect> m_BackBtn;
    Ref<ButtonTouchEffect> m_ContinueBtn;
    Ref<Text> m_LevelText;
    Ref<CanvasGroup> m_InfoGroup;
    Ref<Image> m_TargetIcon;
    Ref<Text> m_TargetText;
    const Sprite* m_ClearAllSprite = nullptr;

    Data m_Data;
    Sequence m_ShowSeq;
};

} // namespace mahjong
