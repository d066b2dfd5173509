/// The daily puzzle's screen: a month as a calendar, with its trophy, its progress and its reward. It is made once,
/// and then hidden and shown again.
#pragma once

#include "foundation/panels/UIBase.h"
#include "foundation/util/Singleton.h"

#include <cstdint>
#include <vector>

namespace mahjong {

class Animator;
class ButtonTouchEffect;
class DailyPuzzleDayData;
class DailyPuzzleItem;
class DailyPuzzleMonthData;
class Image;
class MonthTrophy;
class Slider;
class Text;
struct EventInfo;

class DailyPuzzleUI : public UIBase, public SceneInstance<DailyPuzzleUI> {
public:
    void Build();

    void OpenUI();
    void CloseUI();
    /// Catches up with the clock and the saved board after the trophy wall has covered the screen.
    void FallbackThis();
    void HandleBackButtonPress() override;

protected:
    void OnShow(const PanelParams& params) override;
    void OnClosing() override;
    void OnUpdate() override;

private:
    void BuildTrophy(Node& stage);
    void BuildCalendar(Node& sheet);
    void BuildProgress(Node& row);

    void SwitchMonth(int step);
    void RefreshPaging();
    void RefreshItems();
    void RefreshMonthView();
    void RefreshPlayButton();
    void RefreshRewardBox();
    void ShowRewardTip(bool show);

    void OnClickDayCallBack(int dayNumber);
    void OnLeftBtn() { TurnPage(-1); }
    void OnRightBtn() { TurnPage(+1); }
    void TurnPage(int step);
    void OnPlayBtn();
    void OnBackBtn();
    void OnTrophyBtn();
    void OnRewardBtn();
    void CompleteDay(const EventInfo& event);

    Ref<ButtonTouchEffect> m_BtnTrophy, m_BtnBack, m_BtnLeft, m_BtnRight, m_BtnPlay, m_BtnRewardBox;
    Ref<MonthTrophy> m_Trophy;
    Ref<Animator> m_TrophyAnimator; ///< "open" presents a won trophy, "idle" just lets it shine.
    Ref<Slider> m_SliderBar;
    Ref<Text> m_LabelBar;
    Ref<Node> m_ImgRewardOn;       ///< The glow around a chest that can be opened.
    Ref<Image> m_ImgRewardOff;     ///< The closed chest.
    Ref<Image> m_ImgRewardReceive; ///< The emptied chest.
    Ref<Node> m_CtnRewardTip;
    Ref<Text> m_LabelRewardHint, m_LabelRewardShuffle;
    Ref<Text> m_LabelDate;
    Ref<Node> m_CtnWeekContent, m_CtnItemContent;
    Ref<Text> m_LabelPlay;
    std::vector<Ref<DailyPuzzleItem>> m_DailyItemLists; ///< Week by week, Sunday first.

    int m_ShowMonthIndex = 0;
    Ref<DailyPuzzleMonthData> m_CheckedMonthData;
    Ref<DailyPuzzleDayData> m_CheckedDayData;
    bool isPlayCompleteAnimator = false; ///< The month was completed while the screen was hidden.
    bool isShowRewardTip = false;
    std::uint64_t m_RewardTipFrame =
        0; ///< A tap short enough to fit in the frame that opens the tip must not close it.
};

} // namespace mahjong
