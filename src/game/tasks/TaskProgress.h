/// A task's picture, title, count and bar, as both the task board's rows and the progress tip show them.
#pragma once

#include "core/Ref.h"
#include "game/tasks/TaskData.h"

namespace mahjong {

class Image;
class Node;
class Slider;
class Text;

class TaskProgress {
public:
    /// Fills a card from its left edge, leaving room on the right for a button or a mark.
    void Build(Node& card);

    void ShowTitle(const TaskInfo& task, int stage);
    void ShowCount(int count, int target);
    void ShowReached(int target);
    Slider& Bar() const { return *m_SliderBar; }

private:
    Ref<Image> m_ImgTitle; ///< The face that a `Match` task counts.
    Ref<Image> m_ImgKind;  ///< What stands there for the other tasks.
    Ref<Text> m_LabelTitle;
    Ref<Text> m_LabelCount;
    Ref<Slider> m_SliderBar;
};

} // namespace mahjong
