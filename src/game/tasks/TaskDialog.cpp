/*
 * Shows the board of daily tasks, with a tab and a reward box for each stage, and celebrates
 * finished stages. The board itself belongs to `TaskModel` and is read afresh through `Board`; the
 * dialog keeps only the chosen tab and the celebration under way. A celebration runs from
 * `CompleteStage`, which fills the bar, to `OpenStageChest`, and from there either straight back
 * to the board or through `CollectEndCallBack` to closing. `m_UnopenedStages` holds the rewards
 * still owed in between, so that closing early still pays them.
 */
#include "game/tasks/TaskDialog.h"

#include "engine/input/Input.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/Slider.h"
#include "foundation/panels/UIManager.h"
#include "foundation/widgets/ButtonTouchEffect.h"
#include "game/reporting/AnalyticsManager.h"
#include "game/screens/RewardCollectDialog.h"
#include "game/startup/GameManager.h"
#include "game/tasks/TaskItem.h"
#include "game/tasks/TaskModel.h"

#include <algorithm>

namespace mahjong {

namespace {

constexpr Seconds FillTime = 1s;
constexpr Seconds LingerTime = 1s; ///< The next stage is on show for this long before the dialog closes itself.

const TaskData& Board()
{
    return TaskModel::Instance().m_TaskData;
}

// The bar spans all stages, 3 x 3 = 9 tasks, so four finished tasks fill 4/9 of it.
float ShareOfBar(int finishedTasks)
{
    return float(finishedTasks) / (TaskConst::StageCount * TaskConst::TaskCount);
}

} // namespace

void TaskDialog::OnShow(const PanelParams&)
{
    for (int stage = 1; stage <= TaskConst::StageCount; ++stage) {
        // Stages count from 1 and the button lists from 0, hence the `stage - 1` throughout.
        m_BtnRewardLists[stage - 1]->AddListener(Bind(this, &TaskDialog::OnRewardBoxBtn), stage);
        m_BtnTabLists[stage - 1]->AddListener(Bind(this, &TaskDialog::OnTabBtn), stage);
    }
    m_BtnClose->AddListener(Bind(this, &TaskDialog::CloseSelfUI));
    // The order matters: the board is refreshed before it is drawn, and the check comes last
    // because a celebration sets the bar back to its own starting point.
    TaskModel::Instance().RefreshData();
    ShowCurrentStage();
    CheckTaskComplete();
}

void TaskDialog::OnUpdate()
{
    // A tap that begins and ends within one frame may be the very one that has opened the bubble.
    if (Input::WasPointerPressed() && !Input::WasPointerReleased())
        m_CtnTipReward->SetActive(false);
}

void TaskDialog::HandleBackButtonPress()
{
    // The mask is up during a celebration, and the back button does nothing until it is gone.
    if (!m_Mask->IsActive())
        CloseSelfUI();
}

void TaskDialog::OnClosing()
{
    // Stages whose chests have not been opened yet are paid without a show. Taking the value out
    // leaves nothing to pay twice, here or in `OpenStageChest`.
    if (const auto stages = std::exchange(m_UnopenedStages, std::nullopt))
        TaskModel::Instance().PayStages(stages->first, stages->second);
}

// ---- The board

void TaskDialog::ShowCurrentStage()
{
    OnTabBtn(Board().m_Stage);
    RefreshBoxState();
}

void TaskDialog::RefreshBoxState()
{
    for (int stage = 1; stage <= TaskConst::StageCount; ++stage) {
        const Node& box = m_BtnRewardLists[stage - 1]->Owner();
        const bool isPast = stage < Board().m_Stage;
        box.Find("img_reward_on")->SetActive(!isPast);
        // The stage number stays at 3 when the board is finished, so the third box would never
        // count as past; `m_IsAllComplete` marks it as received.
        box.Find("img_reward_receive")->SetActive(isPast || Board().m_IsAllComplete);
    }
    m_SliderBar->SetValue(ShareOfBar(TaskModel::Instance().GetCompleteTaskCount()));
}

void TaskDialog::OnTabBtn(int stage)
{
    // A locked tab names the stage before it: a tap on 3 while the board is at 2 speaks of stage
    // 2.
    if (stage > Board().m_Stage)
        return GameManager::Instance()->ShowMessage(Localize("k_dt_stage_tip", stage - 1));
    // The tab that is already chosen is not built again.
    if (std::exchange(m_StageIndex, stage) == stage)
        return;

    for (int tab = 1; tab <= TaskConst::StageCount; ++tab)
        ShowTabLook(tab, tab <= Board().m_Stage);
    for (std::size_t i = 0; i < m_TaskItemLists.size(); ++i)
        m_TaskItemLists[i]->Init(Board().m_StageTaskLists.at(i), stage);
}

void TaskDialog::OnRewardBoxBtn(int stage)
{
    // The bubble tells what can still be won, so boxes of past stages and of a finished board stay
    // silent.
    if (stage < Board().m_Stage || Board().m_IsAllComplete)
        return;
    // Any prop but `Shuffle` lands on the hint label, and a label whose prop is not in the reward
    // keeps its old text.
    for (const RewardInfo& reward : RewardInfo::GetTaskReward(stage))
        (reward.m_PropType == PropType::Shuffle ? m_LabelShuffle : m_LabelHint)->SetText(Format("x{0}", reward.m_Num));
    PlaceRewardTip(m_BtnRewardLists[stage - 1]->Owner(), stage >= TaskConst::StageCount);
    m_CtnTipReward->SetActive(true);
}

// ---- A finished stage

/// A stage can be finished with no success screen to celebrate it, by matches in a level that is then lost.
void TaskDialog::CheckTaskComplete()
{
    TaskModel& model = TaskModel::Instance();
    if (!model.UICheckStageComplete())
        return;
    // Several stages may have been finished since the last look, and each gets its own report.
    for (int stage = model.FirstRewardStage; stage <= model.StageRewardIndex; ++stage)
        AnalyticsManager::Instance().CompleteTaskState(stage);
    CompleteStage(model.StageRewardIndex, {}, false, model.FirstRewardStage);
}

void TaskDialog::CompleteStage(int stage, Callback<bool> act, bool closeWhenDone, std::optional<int> firstStage)
{
    m_Mask->SetActive(true);
    m_CompleteCallBack = std::move(act);
    // Without a first stage only `stage` is celebrated; otherwise the first is kept between 1 and
    // `stage`, which must itself be at least 1.
    const int first = std::clamp(firstStage.value_or(stage), 1, stage);
    // Noted before the bar starts to fill, since the dialog may be closed while it does.
    m_UnopenedStages = std::pair(first, stage);

    // Stages 2 to 3 take the bar from 3/9 to 9/9, whatever it showed before.
    const float from = ShareOfBar((first - 1) * TaskConst::TaskCount);
    m_SliderBar->SetValue(from);
    ValueTo(*this, from, ShareOfBar(stage * TaskConst::TaskCount), FillTime, [this](float value) {
        m_SliderBar->SetValue(value);
    }).OnComplete([this, closeWhenDone] { OpenStageChest(closeWhenDone); });
}

/// Each chest in its turn, the first stage's first; the last one's collection ends the celebration.
void TaskDialog::OpenStageChest(bool closeWhenDone)
{
    const auto stages = std::exchange(m_UnopenedStages, std::nullopt);
    if (!stages)
        return;
    const auto [first, last] = *stages;
    for (int stage = first; stage <= last; ++stage) {
        const bool isLast = stage == last;
        // Only the last chest carries the callback, and only if the dialog is to close afterwards.
        RewardCollectDialog::Open(RewardInfo::GetTaskReward(stage), GameMode::None,
                                  isLast && closeWhenDone ? Bind(this, &TaskDialog::CollectEndCallBack) : Action(),
                                  ChestColorOf(stage), stage);
    }
    // The mask stays up here, so that the back button cannot interrupt the wait for the last
    // collection. Otherwise the board comes back at once.
    if (closeWhenDone)
        return;
    ShowCurrentStage();
    m_Mask->SetActive(false);
}

void TaskDialog::CollectEndCallBack()
{
    ShowCurrentStage();
    // `OpenStageChest` leads here only with `closeWhenDone`, so the empty callback that
    // `CheckTaskComplete` passes is not called. The caller hears back after both dialogs have been
    // told to close.
    Invoke(
        [this] {
            CloseSelfUI();
            UIManager::Instance()->CloseUI(UIPath::TaskTipDialog);
            m_CompleteCallBack(false);
        },
        LingerTime);
}

} // namespace mahjong
