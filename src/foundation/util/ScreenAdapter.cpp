/*
 * Picks the canvas's scaling axis by comparing aspect ratios, at creation and on each resize.
 */
#include "foundation/util/ScreenAdapter.h"

#include "engine/Screen.h"
#include "engine/scene/Canvas.h"

namespace mahjong {

void ScreenAdapter::OnCreate()
{
    Owner().GetOrAdd<Canvas>().ScreenResized.Add(Bind(this, &ScreenAdapter::AutoSetAdapt));
    AutoSetAdapt();
}

void ScreenAdapter::AutoSetAdapt()
{
    Canvas& canvas = Owner().GetOrAdd<Canvas>();
    const Vec2 screen = Screen::Size();
    const Vec2 reference = canvas.ReferenceSize();
    // Cross-multiplied, so nothing is divided. A 2400x1080 screen with a 1920x1080 design matches
    // the height.
    m_IsFixedWidth = screen.x * reference.y <= reference.x * screen.y;
    canvas.SetMatchWidthOrHeight(m_IsFixedWidth ? 0 : 1);
}

} // namespace mahjong
