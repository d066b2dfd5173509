/// The daily puzzle's screen: a month as a calendar, with its trophy, its progress and its reward. It is made once,
/// and then hidden and shown again.
#pragma once

#include "foundation/panels/UIBase.h"
#include "foundation/util/Singleton.h"

#include <map>
#include <vector>

namespace mahjong {

class Animator;
class ButtonTouchEffect;
class DailyPuzzleDayData;
class DailyPuzzleItem;
class DailyPuzzleMonthData;
class Image;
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
    void OnClose(Sequence sequence) override;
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
    void CheckDay(DailyPuzzleDayData& day);
    void PlayTrophyFlight();

    void OnClickDayCallBack(int day);
    void OnLeftBtn() { TurnPage(-1); }
    void OnRightBtn() { TurnPage(+1); }
    void TurnPage(int step);
    void OnPlayBtn();
    void OnBackBtn();
    void OnTrophyBtn();
    void OnRewardBtn();
    void CompleteDay(const EventInfo& event);

    Ref<ButtonTouchEffect> m_BtnTrophy, m_BtnBack, m_BtnLeft, m_BtnRight, m_BtnPlay, m_BtnRewardBox;
    Ref<Image> m_ImgIconOff;
    Ref<Node> m_CtnIconOn;
    Ref<Image> m_ImgIconOnDi, m_ImgIconOnLine, m_ImgIconOn;
    Ref<Animator> m_TrophyAnimator; ///< "open" presents a won trophy, "idle" just lets it shine.
    Ref<Slider> m_SliderBar;
    Ref<Text> m_LabelBar;
    Ref<Image> m_ImgRewardOn;      ///< The glow around a chest that can be opened.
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
    std::map<int, Ref<DailyPuzzleItem>> m_ItemDics; ///< By day number.
    bool isPlayCompleteAnimator = false;            ///< The month was completed while the screen was hidden.
    bool isShowRewardTip = false;
};

} // namespace mahjong
