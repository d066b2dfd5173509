/*
 * Keeps the frame of the node's last press as its selection mark, and reports selection, frames
 * and arrow keys from it.
 */
#include "foundation/widgets/TouchEventListener.h"

#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <utility>

namespace mahjong {

TouchEventListener& TouchEventListener::Get(Node& node)
{
    return node.GetOrAdd<TouchEventListener>();
}

void TouchEventListener::OnPointerDown(const PointerEvent&)
{
    if (!std::exchange(m_PressFrame, Time::FrameCount()))
        onSelect(Owner());
    onDown(Owner());
}

void TouchEventListener::OnUpdate()
{
    // A press in this frame that did not set the mark landed elsewhere. Pointer events must
    // therefore arrive before the update.
    if (Input::WasPointerPressed() && m_PressFrame != Time::FrameCount())
        m_PressFrame.reset();
    if (!m_PressFrame)
        return;
    onUpdateSelect(Owner());
    if (std::ranges::any_of(std::array{Key::Left, Key::Right, Key::Up, Key::Down}, Input::WasKeyPressed))
        onMove(Owner());
}

} // namespace mahjong
