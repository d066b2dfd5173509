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

namespace mahjong {

namespace {

constexpr Seconds FillTime = 1s;
constexpr Seconds LingerTime = 1s; ///< The next stage is on show for this long before the dialog closes itself.

const TaskData& Board()
{
    return TaskModel::Instance().m_TaskData;
}

float ShareOfBar(int finishedTasks)
{
    return float(finishedTasks) / (TaskConst::StageCount * TaskConst::TaskCount);
}

} // namespace

void TaskDialog::OnShow(const PanelParams&)
{
    for (int stage = 1; stage <= TaskConst::StageCount; ++stage) {
        m_BtnRewardLists[stage - 1]->AddListener(Bind(this, &TaskDialog::OnRewardBoxBtn), stage);
        m_BtnTabLists[stage - 1]->AddListener(Bind(this, &TaskDialog::OnTabBtn), stage);
    }
    m_BtnClose->AddListener(Bind(this, &TaskDialog::CloseSelfUI));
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
    if (!m_Mask->IsActive())
        CloseSelfUI();
}

void TaskDialog::OnClosing()
{
    if (const auto stage = std::exchange(m_UnopenedStage, std::nullopt))
        TaskModel::Instance().PayStage(*stage);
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
        box.Find("img_reward_receive")->SetActive(isPast || Board().m_IsAllComplete);
    }
    m_SliderBar->SetValue(ShareOfBar(TaskModel::Instance().GetCompleteTaskCount()));
}

void TaskDialog::OnTabBtn(int stage)
{
    if (stage > Board().m_Stage)
        return GameManager::Instance()->ShowMessage(Localize("k_dt_stage_tip", stage - 1));
    if (std::exchange(m_StageIndex, stage) == stage)
        return;

    for (int tab = 1; tab <= TaskConst::StageCount; ++tab)
        ShowTabLook(tab, tab <= Board().m_Stage);
    for (std::size_t i = 0; i < m_TaskItemLists.size(); ++i)
        m_TaskItemLists[i]->Init(Board().m_StageTaskLists.at(i), stage);
}

void TaskDialog::OnRewardBoxBtn(int stage)
{
    if (stage < Board().m_Stage || Board().m_IsAllComplete)
        return;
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
    AnalyticsManager::Instance().CompleteTaskState(model.StageRewardIndex);
    CompleteStage(model.StageRewardIndex, {}, false);
}

void TaskDialog::CompleteStage(int stage, Callback<bool> act, bool closeWhenDone)
{
    m_Mask->SetActive(true);
    m_CompleteCallBack = std::move(act);
    m_UnopenedStage = stage;

    const float from = ShareOfBar((stage - 1) * TaskConst::TaskCount);
    m_SliderBar->SetValue(from);
    ValueTo(*this, from, ShareOfBar(stage * TaskConst::TaskCount), FillTime, [this](float value) {
        m_SliderBar->SetValue(value);
    }).OnComplete([this, closeWhenDone] { OpenStageChest(closeWhenDone); });
}

void TaskDialog::OpenStageChest(bool closeWhenDone)
{
    const auto stage = std::exchange(m_UnopenedStage, std::nullopt);
    if (!stage)
        return;
    const std::vector<RewardInfo> rewards = RewardInfo::GetTaskReward(*stage);
    if (closeWhenDone) {
        return RewardCollectDialog::Open(rewards, GameMode::None, Bind(this, &TaskDialog::CollectEndCallBack),
                                         ChestColorOf(*stage));
    }
    RewardCollectDialog::Open(rewards, GameMode::None, {}, ChestColorOf(*stage));
    ShowCurrentStage();
    m_Mask->SetActive(false);
}

void TaskDialog::CollectEndCallBack()
{
    ShowCurrentStage();
    Invoke(
        [this] {
            CloseSelfUI();
            UIManager::Instance()->CloseUI(UIPath::TaskTipDialog);
            m_CompleteCallBack(false);
        },
        LingerTime);
}

} // namespace mahjong
