/*
 * Sets a row's title, count, bar and button from a task and a stage, and keeps the task's kind so
 * that a tap can choose between the calendar and the next level.
 */
#include "game/tasks/TaskItem.h"

#include "engine/ui/Slider.h"
#include "foundation/panels/UIManager.h"
#include "foundation/widgets/ButtonTouchEffect.h"
#include "game/screens/HomePanel.h"

namespace mahjong {

void TaskItem::Init(const TaskInfo& task, int stage)
{
    m_TaskEnum = task.m_TaskEnum;
    m_BtnPlay->AddListener(Bind(this, &TaskItem::OnPlayBtn));

    const int target = task.Target(stage);
    const bool isReached = task.IsReached(stage);
    m_Progress.ShowTitle(task, stage);
    if (isReached)
        m_Progress.ShowReached(target);
    else
        m_Progress.ShowCount(task.m_CurCount, target);
    // A reached task gets exactly 1 whatever its count; otherwise 3 of 12 gives 0.25, where
    // whole-number division would give 0.
    m_Progress.Bar().SetValue(isReached ? 1 : float(task.m_CurCount) / float(target));
    m_BtnPlay->SetActive(!isReached);
    m_ImgComplete->SetActive(isReached);
}

void TaskItem::OnPlayBtn()
{
    UIManager::Instance()->CloseUI(UIPath::TaskDialog);
    if (m_TaskEnum == TaskEnum::Daily)
        HomePanel::Instance()->LeaveForCalendar();
    else
        HomePanel::Instance()->OnNextLevelBtn();
}

} // namespace mahjong
