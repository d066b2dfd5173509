/*
 * Changes the deceleration rate around a drag: the high rate holds from its start, and a delayed
 * call, timed when the drag ends, brings the low one.
 */
#include "foundation/widgets/ScrollRectEx.h"

#include "engine/Screen.h"

#include <cmath>

namespace mahjong {

namespace {

constexpr float GlidingRate = 0.8f;
constexpr float BrakingRate = 0.135f;
constexpr float FlingSpeed = 200;
constexpr float LongestFling = 300;
constexpr Seconds FlingGlide = 0.8s;
constexpr Seconds GlidePerScreen = 0.5s;

} // namespace

void ScrollRectEx::OnBeginDrag(const PointerEvent& event)
{
    // A call still pending from the last drag would bring the braking rate back in the middle of
    // this one.
    m_Braking.Stop();
    BigenDragPos = event.position[IsVertical()];
    SetDecelerationRate(GlidingRate);
    ScrollView::OnBeginDrag(event);
}

void ScrollRectEx::OnEndDrag(const PointerEvent& event)
{
    const int axis = IsVertical();
    const float distance = event.position[axis] - BigenDragPos;
    const bool isFling = Velocity()[axis] > FlingSpeed && (!IsVertical() || distance < LongestFling);
    // A slow drag over half the screen glides for 0.5 s * 0.5 = 0.25 s.
    const Seconds glide = isFling ? FlingGlide : GlidePerScreen * std::abs(distance) / Screen::Size()[axis];
    m_Braking = Invoke(Bind(this, &ScrollRectEx::RestScrollDecelerationRate), glide);
    ScrollView::OnEndDrag(event);
}

void ScrollRectEx::RestScrollDecelerationRate()
{
    SetDecelerationRate(BrakingRate);
}

} // namespace mahjong
