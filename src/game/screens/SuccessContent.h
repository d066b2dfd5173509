/// What follows a won level: the score and, on the main ladder, the players beaten and the way to the next chest.
#pragma once

#include "foundation/panels/UIBase.h"

namespace mahjong {

class ButtonTouchEffect;
class Slider;
class Text;

/// Parameters: the number of the level after the won one, the score, and the highest score that the board allowed.
class SuccessContent : public UIBase {
public:
    /// How far winning a main level moves the bar.
    struct RewardProgress {
        int rewardLevel; ///< The level whose win fills it.
        float from;
        float to;

        bool operator==(const RewardProgress&) const = default;
    };
    static RewardProgress ProgressOf(int wonLevel);

    void Build();
    void HandleBackButtonPress() override {}

protected:
    void OnShow(const PanelParams& params) override;

private:
    void ShowScore(int score, int maxScore);
    void ShowNextLevel();
    void CloseUpWithoutBar();
    void PlayRewardProgress();
    void OnProgressShown();
    void OnChestClosed();
    void PlayNextButton();
    void CheckTasks(bool isDelay);
    void OnTasksChecked(bool isDelay);
    void OnNextBtn();

    Ref<Text> m_InsScore;
    Ref<Text> m_LabelScore;
    Ref<Text> m_LabelRank;
    Ref<Node> m_CtnBar;
    Ref<Slider> m_SliderBar;
    Ref<Text> m_LabelReach;
    Ref<ButtonTouchEffect> m_BtnNext;
    Ref<Text> m_LabelLevel;
    Ref<Node> m_ImgHard;
    Ref<Node> m_Mask; ///< Takes the taps while the review prompt may open.

    int m_NextLevel = 0;
    bool m_IsMain = false;
};

} // namespace mahjong
