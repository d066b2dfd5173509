/// After a won main level: lets the opponents answer it, and shows the player's row climbing to its new place.
#pragma once

#include "foundation/panels/UIBase.h"
#include "game/rank/RankData.h"

#include <vector>

namespace mahjong {

class ButtonTouchEffect;
class CircularScrollRect;
class RankSmallItem;
class ScrollView;
class Text;

/// Parameters: the `Action` that follows the dialog, and the level's goal tiles as an `int`.
class RankResultDialog : public UIBase {
public:
    void Build();
    void HandleBackButtonPress() override;

protected:
    void OnShow(const PanelParams& params) override;
    void OnShowOver() override { SetBackClickState(true); }
    void OnClosing() override { CancelInvokes(); }

private:
    void ShowRows(int score);
    void FillCell(Node& cell, int index);
    RankSmallItem& CellAt(int index) const;
    Routine Climb(int oldIndex, int newIndex);
    void EndClimb();
    void RefreshTime();
    void OnNextBtn();

    Ref<ScrollView> m_ScrollRect;
    Ref<CircularScrollRect> m_ListRect;
    Ref<Text> m_LabelTime;
    Ref<Text> m_LabelTitle;
    Ref<ButtonTouchEffect> m_BtnNext;
    Ref<RankSmallItem> m_SelfItem; ///< Floats over the list during the climb.
    Ref<Node> m_ImgMask;           ///< Takes the taps meanwhile.

    std::vector<RankBotData> m_botDataLists;
    Action m_CloseAction;
    bool m_IsHideSelfItem = false; ///< The player's row in the list is a gap, which the floating row will fill.
};

} // namespace mahjong
