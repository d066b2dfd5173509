#include "game/tasks/TaskItem.h"

#include "engine/ui/Slider.h"
#include "foundation/panels/UIManager.h"
#include "foundation/widgets/ButtonTouchEffect.h"
#include "game/daily/DailyPuzzleUI.h"
#include "game/data/PlayerDataModule.h"
#include "game/level/GameController.h"
#include "game/level/GamePanel.h"
#include "game/screens/HomePanel.h"

namespace mahjong {

namespace {

void LeaveForCalendar()
{
    HomePanel::Instance()->OnExitHome([] { DailyPuzzleUI::Instance()->SetBackClickState(true); });
    if (DailyPuzzleUI* calendar = DailyPuzzleUI::Instance())
        calendar->OpenUI();
    else
        UIManager::Instance()->ShowUI(UIPath::DailyPuzzleUI);
}

void LeaveForMainLevel()
{
    HomePanel::Instance()->OnExitHome([] { GameController::Instance()->StartGame(); });
    PlayerDataModule::Instance().SetCurrentGameMode(GameMode::Main);
    if (!GamePanel::Instance())
        UIManager::Instance()->ShowUI(UIPath::GamePanel);
    GamePanel::Instance()->OpenUI();
}

} // namespace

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
    m_Progress.Bar().SetValue(isReached ? 1 : float(task.m_CurCount) / float(target));
    m_BtnPlay->SetActive(!isReached);
    m_ImgComplete->SetActive(isReached);
}

void TaskItem::OnPlayBtn()
{
    UIManager::Instance()->CloseUI(UIPath::TaskDialog);
    if (m_TaskEnum == TaskEnum::Daily)
        LeaveForCalendar();
    else
        LeaveForMainLevel();
}

} // namespace mahjong
