/// A banner over the success screen that fills the bar of a task that has just been finished, and then slides away.
/// It stays open until the task dialog or the success screen closes it.
#pragma once

#include "foundation/panels/UIBase.h"
#include "game/tasks/TaskProgress.h"

namespace mahjong {

/// Parameters: the `TaskInfo`, the stage as an `int` and, optionally, the `Action` that follows the full bar, a `bool`
/// that says whether the stage is finished, so that its chest is owed, and the first of the stages finished along with
/// it as an `int`, when there are several.
class TaskTipDialog : public UIBase {
public:
    void Build();
    void HandleBackButtonPress() override {}

protected:
    void OnShow(const PanelParams& params) override;
    void OnClosing() override;

private:
    void OnBarFull();

    Ref<Node> m_CtnBg; ///< Keeps taps from the success screen until the bar is full.
    Ref<Node> m_CtnTop;
    TaskProgress m_Progress;
    Ref<Node> m_ImgOff;
    Ref<Node> m_ImgOn;

    TaskInfo m_TaskInfo;
    int m_Stage = 1;
    int m_FirstStage = 1;      ///< Of those finished together, up to `m_Stage`.
    Action m_CompleteCallBack; ///< Empty once it has run.
    bool m_IsStageDone = false;
};

} // namespace mahjong
