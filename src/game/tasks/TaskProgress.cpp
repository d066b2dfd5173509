/*
 * Writes a task's title, picture and count into widgets that must exist before these methods run.
 * Title and count are set separately, so the count can change while the title stands, and the
 * bar's value is left to the caller.
 */
#include "game/tasks/TaskProgress.h"

#include "engine/resources/Resources.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "game/data/DataManager.h"

namespace mahjong {

void TaskProgress::ShowTitle(const TaskInfo& task, int stage)
{
    // Exactly one of the two pictures is active: the tile face for `Match`, the icon for the other
    // kinds.
    m_ImgTitle->SetActive(task.m_TaskEnum == TaskEnum::Match);
    m_ImgKind->SetActive(task.m_TaskEnum != TaskEnum::Match);
    switch (task.m_TaskEnum) {
    case TaskEnum::Match:
        m_ImgTitle->SetSprite(DataManager::Instance()->CardIcon(task.m_CardIndex));
        m_LabelTitle->SetText(Localize("k_dt_task_1", task.Target(stage)));
        break;
    case TaskEnum::Success:
        m_ImgKind->SetSprite(Resources::LoadSprite("icons/trophy"));
        m_LabelTitle->SetText(Localize("k_dt_task_2", task.Target(stage)));
        break;
    case TaskEnum::Daily:
        m_ImgKind->SetSprite(Resources::LoadSprite("icons/calendar"));
        m_LabelTitle->SetText(Localize("k_dt_task_3"));
        break;
    }
}

void TaskProgress::ShowCount(int count, int target)
{
    m_LabelCount->SetText(Format("<color=#c9672d>{0}</color><color=#6e4126>/{1}</color>", count, target));
}

void TaskProgress::ShowReached(int target)
{
    // The pattern uses its one argument twice, so a target of 3 reads 3/3.
    m_LabelCount->SetText(Format("<color=#c9672d>{0}/{0}</color>", target));
}

} // namespace mahjong
