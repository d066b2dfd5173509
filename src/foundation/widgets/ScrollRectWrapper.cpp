/*
 * Passes drags on to the scroll view and, after each, compares the content's position from frame
 * to frame until it has all but stopped.
 */
#include "foundation/widgets/ScrollRectWrapper.h"

#include "engine/Time.h"
#include "engine/scene/Node.h"

namespace mahjong {

void ScrollRectWrapper::Init(Action onBegin, Action onEnd, Action onStop)
{
    m_BeginAction = std::move(onBegin);
    m_EndAction = std::move(onEnd);
    m_StopAction = std::move(onStop);
}

void ScrollRectWrapper::OnBeginDrag(const PointerEvent& event)
{
    m_BeginAction();
    // Without this, a wait left from the last drag could report a stop during the new one.
    StopAllRoutines();
    ScrollView::OnBeginDrag(event);
}

void ScrollRectWrapper::OnEndDrag(const PointerEvent& event)
{
    m_EndAction();
    StartRoutine(WaitForRest());
    ScrollView::OnEndDrag(event);
}

Routine ScrollRectWrapper::WaitForRest()
{
    // In units per second: at 60 frames a second, a move of up to 10 / 60, about 0.17, counts as
    // rest.
    constexpr double RestSpeed = 10;
    Vec2 before;
    do {
        before = Content().AnchoredPosition();
        co_await EndOfFrame();
    } while (glm::distance(before, Content().AnchoredPosition()) > RestSpeed * Time::Delta().count());
    m_StopAction();
}

} // namespace mahjong
