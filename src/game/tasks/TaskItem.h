/// One row of the task board, with a button that takes the player to where the task is done.
#pragma once

#include "engine/scene/Component.h"
#include "game/tasks/TaskProgress.h"

namespace mahjong {

class ButtonTouchEffect;

class TaskItem : public Component {
public:
    void Build();

    /// Shows the task against the target of that stage.
    void Init(const TaskInfo& task, int stage);

private:
    void OnPlayBtn();

    TaskProgress m_Progress;
    Ref<ButtonTouchEffect> m_BtnPlay;
    Ref<Node> m_ImgComplete;
    TaskEnum m_TaskEnum = TaskEnum::Match;
};

} // namespace mahjong
