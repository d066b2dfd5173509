/// Presents a medal or a trophy that has just been won, and flies it into the button of the collection.
#pragma once

#include "foundation/panels/UIBase.h"

namespace mahjong {

class CanvasGroup;
class Image;
struct Sprite;

class ActCollectTrophyPanel : public UIBase {
public:
    /// The panel's one parameter.
    struct Data {
        const Sprite* m_TrophySprite = nullptr;
        Action m_FinishAction;  ///< Runs once the panel has closed itself.
        Vec2 m_EndPos{0, 0};    ///< In world space.
        Ref<Node> m_AniBtnRect; ///< Bounces as the picture lands. May be empty.
    };

    /// Opens the panel with the button as both the landing point and what bounces.
    static void FlyTo(Node& button, const Sprite* trophy, Action finishAction = {});

    void Build();
    /// Ignored, so that the finish action always runs.
    void HandleBackButtonPress() override {}

protected:
    void OnShow(const PanelParams& params) override;

private:
    Ref<CanvasGroup> m_Stage; ///< The dimmed screen and the rays behind the picture.
    Ref<CanvasGroup> m_CanvasGroup;
    Ref<Node> m_TrophyRect;
    Ref<Image> m_TrophyIcon;
    Ref<Node> m_TrailEffect;
    Data m_Data;
};

} // namespace mahjong
