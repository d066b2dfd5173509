/// The strip over the board that says what an activity level asks for and how much of it has been found.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "rules/GameLevel.h"

namespace mahjong {

class CanvasGroup;
class Image;
class Text;

class ActGameTitleUI : public Component {
public:
    /// Stretches its node over the parent, which should be the game screen's safe area, above the board.
    void Build();

    void ShowUI(const GameLevel& level, int count);
    void UpdateTargetCount(int count);
    void HideUI();

    /// Unrolls the strip over the dimmed board, then lifts it to the top.
    void PlayInitAni();
    /// Hides the tiles, brings the strip down to be admired, hides it and runs `action`.
    void PlayCompleteAni(Action action);

protected:
    void OnCreate() override;

private:
    /// Heights of the strip, from the top of the screen.
    static constexpr float m_CenterPosY = -878;
    static constexpr float m_TopPosY = -70;
    static constexpr Vec2 StripSize{781, 164};

    /// `m_CenterPosY`, lowered on a tall screen as the board is.
    float CenterY() const;

    Ref<CanvasGroup> m_GameMaskBg;
    Ref<Node> m_Rect;
    Ref<CanvasGroup> m_RectCanvas;
    Ref<CanvasGroup> m_ContentCanvas;
    Ref<Node> m_TargetObj;
    Ref<Image> m_TargetIcon;
    Ref<Text> m_TargetText;
    Ref<Text> m_TitleText;
    Ref<Node> m_LightEffect;

    GameLevel m_GameLevel;
    int m_CurFindCount = 0;
    Sequence m_AniSeq;
};

} // namespace mahjong
