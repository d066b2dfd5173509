/*
 * Turns the screen's safe area into fractional anchors, at creation and on each update; an empty
 * area changes nothing.
 */
#include "engine/ui/SafeArea.h"

#include "engine/Screen.h"
#include "engine/scene/Node.h"

namespace mahjong {

void SafeArea::OnCreate()
{
    Owner().Stretch();
    OnUpdate();
}

void SafeArea::OnUpdate()
{
    const Rect area = Screen::SafeArea();
    if (!area.IsEmpty())
        Owner().SetAnchors(area.min / Screen::Size(), area.max / Screen::Size());
}

} // namespace mahjong
