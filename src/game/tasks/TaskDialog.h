/// The task board: a tab and a chest for each stage, the three tasks, and the celebration of a finished stage.
#pragma once

#include "foundation/panels/UIBase.h"
#include "game/tasks/TaskData.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace mahjong {

class ButtonTouchEffect;
class Slider;
class TaskItem;
class Text;

class TaskDialog : public UIBase {
public:
    void Build();

    /// The colour of a stage's chest, the stage from 1.
    static std::string_view ChestColorOf(int stage);

    /// Fills the bar up to a finished stage and opens its chest. With `firstStage`, the stages from there to `stage`
    /// were finished together: the bar fills over all of them, and their chests open one after the other. With
    /// `closeWhenDone` the dialog and the progress tip close once the last chest is collected, and then `act` gets
    /// false.
    void CompleteStage(int stage, Callback<bool> act, bool closeWhenDone, std::optional<int> firstStage = {});

    void HandleBackButtonPress() override;

protected:
    void OnShow(const PanelParams& params) override;
    void OnUpdate() override;
    void OnClosing() override;

private:
    template <class T>
    using PerStage = std::array<Ref<T>, TaskConst::StageCount>;

    void BuildChests(Node& track);
    void BuildTabs(Node& row);
    void BuildRewardTip(Node& track);
    void ShowTabLook(int stage, bool isOpen);
    void PlaceRewardTip(const Node& box, bool hasShuffle);

    void OnTabBtn(int stage);
    void OnRewardBoxBtn(int stage);
    void RefreshBoxState();
    void ShowCurrentStage();
    void CheckTaskComplete();
    void OpenStageChest(bool closeWhenDone);
    void CollectEndCallBack();

    Ref<ButtonTouchEffect> m_BtnClose;
    Ref<Slider> m_SliderBar;
    PerStage<ButtonTouchEffect> m_BtnRewardLists;
    PerStage<ButtonTouchEffect> m_BtnTabLists;
    std::array<Ref<TaskItem>, TaskConst::TaskCount> m_TaskItemLists;
    Ref<Node> m_Mask; ///< Takes the taps while a stage is celebrated.

    // The bubble that says what a chest holds.
    Ref<Node> m_CtnTipReward;
    Ref<Node> m_TipDi;
    Ref<Node> m_ShuffleObj;
    Ref<Text> m_LabelHint;
    Ref<Text> m_LabelShuffle;

    int m_StageIndex = 0; ///< The tab shown, from 1; 0 before the first.
    /// The first and the last of the stages being celebrated, until their chests open.
    std::optional<std::pair<int, int>> m_UnopenedStages;
    Callback<bool> m_CompleteCallBack;
};

} // namespace mahjong
