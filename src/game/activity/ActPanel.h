/// The activity map: the season's levels along a path that winds from the bottom to the top.
#pragma once

#include "foundation/panels/UIBase.h"
#include "foundation/util/Singleton.h"
#include "game/activity/ActLevelBtn.h"

#include <span>
#include <vector>

namespace mahjong {

class ActItemWay;
class ActLevelItem;
class CircularScrollRect;
class TextGradient;
struct ActThemeConfig;

class ActPanel : public UIBase, public SceneInstance<ActPanel> {
public:
    /// Opens the map behind the home screen's opening doors. The back key works once they are open.
    static void OpenFromHome();
    /// Opens it in place of the game screen.
    static void OpenFromLevel();

    void Build();
    void HandleBackButtonPress() override;

protected:
    void OnCreate() override;
    void OnShow(const PanelParams& params) override;
    void OnDestroy() override;

private:
    static constexpr int LevelsInRow = 2;

    void BuildHeader(Node& page);
    void BuildList(Node& page);

    void InitData();
    void InitUI();
    int RowCount() const { return (int(m_ItemDatas.size()) + LevelsInRow - 1) / LevelsInRow; }
    void RefreshItem(Node& cell, int index);
    std::vector<ActLevelItem*> VisibleRows() const;
    void UpdateBtnText();
    void RefreshTime();
    void ClosePlay();

    void CheckPlayPassAni();
    void PlayWayAni(Seconds delay);
    void PlayMedalAni(TrophyType medal, Action finishAction);

    void PlayGame();
    void OnCloseBtn();
    void OnCollectBtn();

    Ref<Node> m_ClickMask;
    Ref<ButtonTouchEffect> m_CloseBtn, m_CollectBtn, m_PlayBtn;
    Ref<Text> m_TitleText, m_TimeText, m_PlayText;
    Ref<TextGradient> m_TitleGradient;
    Ref<CircularScrollRect> m_List;
    Ref<Image> m_Bg, m_ContentBg, m_TitleBg, m_TitleDec, m_Picture;

    const ActThemeConfig* m_ActThemeConfig = nullptr;
    int m_CurLevel = 0;
    std::vector<ActLevelData> m_ItemDatas; ///< Level 1 first.
    int m_HideEndWayCount = 1;             ///< The ways of the top row that lead nowhere.
    Ref<ActItemWay> m_PassedWay;           ///< These two are what the pass animation lights up, if they are in view.
    Ref<ActLevelBtn> m_ReachedBtn;
    Sequence m_PassSeq;
};

} // namespace mahjong
