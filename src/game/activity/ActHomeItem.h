/// The activity's entry on the home screen: the season's picture over its countdown, or over its name while locked.
#pragma once

#include "engine/scene/Component.h"

namespace mahjong {

class ButtonTouchEffect;
class CanvasGroup;
class Text;
struct EventInfo;

class ActHomeItem : public Component {
public:
    /// Sizes its node like the home screen's other side buttons; the home screen places it.
    void Build();

    void Init();
    /// Follows a change of season.
    void RefreshIcon();
    void DoShow(bool animate);
    void DoHide(bool animate);

protected:
    void OnDestroy() override;

private:
    void OnStateChange(const EventInfo& event);
    void OnClick();
    void RefreshTextUI();
    void InitIcon();

    Ref<ButtonTouchEffect> m_Btn;
    Ref<Text> m_ActText;
    Ref<Node> m_LockObj;
    Ref<Node> m_EffectParent;
    Ref<CanvasGroup> m_CanvasGroup;
    int m_CurSeason = 0; ///< The season whose effect is shown.
};

} // namespace mahjong
