#include "game/tasks/TaskTipDialog.h"

#include "engine/ui/Slider.h"
#include "game/tasks/TaskModel.h"

#include <algorithm>

namespace mahjong {

namespace {

constexpr Seconds FillTime = 1s;
constexpr Seconds LingerTime = 0.5s;
constexpr Seconds SlideTime = 2s;
constexpr Vec2 OffScreen{0, 300};

} // namespace

void TaskTipDialog::OnShow(const PanelParams& params)
{
    m_TaskInfo = params.Get<TaskInfo>(0);
    m_Stage = params.Get<int>(1);
    m_CompleteCallBack = params.Find<Action>(2).value_or(Action());
    m_IsStageDone = params.Find<bool>(3).value_or(false);
    m_FirstStage = params.Find<int>(4).value_or(m_Stage);

    const float from = float(m_TaskInfo.m_LastCount) / float(std::max(m_TaskInfo.m_CurCount, 1));
    m_Progress.ShowTitle(m_TaskInfo, m_Stage);
    m_Progress.ShowCount(m_TaskInfo.m_LastCount, m_TaskInfo.Target(m_Stage));
    m_Progress.Bar().SetValue(from);
    m_ImgOff->SetActive(true);
    m_ImgOn->SetActive(false);

    Sequence(*this)
        .Append(ValueTo(*this, from, 1, FillTime, [this](float value) { m_Progress.Bar().SetValue(value); }))
        .AppendCallback([this] { OnBarFull(); })
        .AppendInterval(LingerTime)
        .Append(AnchorMoveTo(m_CtnTop, OffScreen, SlideTime));
}

void TaskTipDialog::OnBarFull()
{
    m_Progress.ShowReached(m_TaskInfo.Target(m_Stage));
    m_ImgOff->SetActive(false);
    m_ImgOn->SetActive(true);
    m_CtnBg->SetActive(false);
    std::exchange(m_CompleteCallBack, {})();
}

/// Closed before its follow-up, the tip leads to no chest, so the stages that it was to celebrate are paid as they are.
/// The tip of a single task owes nothing: what it paid would be another chest's, which may be waiting for its turn.
void TaskTipDialog::OnClosing()
{
    if (std::exchange(m_CompleteCallBack, {}) && m_IsStageDone)
        TaskModel::Instance().PayStages(m_FirstStage, m_Stage);
}

} // namespace mahjong
