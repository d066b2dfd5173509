/*
 * Moves the content node along one axis, by drag, wheel, fling or spring. Pointer handlers set the
 * position or leave a velocity or wheel distance behind, and `OnLateUpdate` lets `Glide` use these
 * up while no drag is on. Everything is measured against `Travel`, worked out afresh from the
 * present rectangles, so content may change size at any time. During a drag the velocity is
 * tracked from frame to frame, which is what the fling starts with.
 */
#include "engine/ui/ScrollView.h"

#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Graphic.h"
#include "engine/scene/Node.h"
#include "engine/ui/Control.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace mahjong {

namespace {

constexpr float Give = 0.55f;    // How far content follows the first unit of a pull past its end.
constexpr float SpringRate = 14; // Per second, like the next two.
constexpr float WheelRate = 20;
constexpr float VelocitySmoothing = 20;
constexpr float RestSpeed = 5;
constexpr float RestDistance = 0.25f;

/// How far content shows past its end for a pull: less and less, and never a whole view.
float Stretched(float pull, float view)
{
    // In a view of 400, a pull of 400 shows as 220 / 1.55, about 142.
    return pull * Give / (std::abs(pull) * Give / view + 1);
}

float PullFor(float stretch, float view)
{
    // The inverse of `Stretched`: 142 in a view of 400 gives back about 400. The floor avoids
    // dividing by zero when the stretch reaches the whole view.
    return stretch / (Give * std::max(1 - std::abs(stretch) / view, 0.01f));
}

} // namespace

Node& ScrollView::Content()
{
    if (!m_Content) {
        Node& content = Owner().AddChild("Content").SetSizeDelta({0, 0});
        if (IsVertical())
            content.SetAnchors(Anchor::TopLeft, Anchor::TopRight).SetPivot(Anchor::Top);
        else
            content.SetAnchors(Anchor::BottomLeft, Anchor::TopLeft).SetPivot(Anchor::Left);
        m_Content = content;
    }
    return *m_Content;
}

ScrollView& ScrollView::SetInertia(bool inertia)
{
    m_HasInertia = inertia;
    return *this;
}

ScrollView& ScrollView::SetElastic(bool elastic)
{
    m_IsElastic = elastic;
    return *this;
}

ScrollView& ScrollView::SetDecelerationRate(float rate)
{
    m_DecelerationRate = rate;
    return *this;
}

ScrollView& ScrollView::SetWheelStep(float step)
{
    m_WheelStep = step;
    return *this;
}

void ScrollView::SetVelocity(Vec2 velocity)
{
    m_Velocity = Along(velocity);
    // A wheel movement still under way would override the velocity in `Glide`, so it is dropped;
    // `StopMovement` relies on this too.
    m_WheelLeft = 0;
}

float ScrollView::NormalizedPosition()
{
    const Range travel = Travel();
    // Vertical content of 1000 in a view of 400 travels from 0 at its top to 600, so position 150
    // gives 450 / 600, or 0.75. Content with no room to travel counts as at its start: 1 when
    // vertical, 0 when horizontal.
    return travel.max > travel.min ? (travel.max - Position()) / (travel.max - travel.min) : float(IsVertical());
}

void ScrollView::SetNormalizedPosition(float position)
{
    const Range travel = Travel();
    StopMovement();
    SetPosition(Lerp(travel.max, travel.min, position));
}

void ScrollView::OnBeginDrag(const PointerEvent& event)
{
    const Range travel = Travel();
    const float inside = std::clamp(Position(), travel.min, travel.max);
    // Content caught while stretched is turned back into the pull that would stretch it so;
    // otherwise `OnDrag` would stretch it a second time and it would jump.
    const float pulled = inside + PullFor(Position() - inside, Along(Owner().Size()));
    m_GrabOffset = pulled - Along(Owner().WorldToLocal(event.position));
    m_IsDragging = true;
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event)
{
    if (!m_IsDragging)
        return;
    const Range travel = Travel();
    const float pulled = Along(Owner().WorldToLocal(event.position)) + m_GrabOffset;
    const float inside = std::clamp(pulled, travel.min, travel.max);
    SetPosition(inside + (m_IsElastic ? Stretched(pulled - inside, Along(Owner().Size())) : 0));
}

void ScrollView::OnEndDrag(const PointerEvent&)
{
    m_IsDragging = false;
}

void ScrollView::OnWheel(const PointerEvent& event)
{
    if (m_IsDragging)
        return;
    const float towardsStart = event.wheel.y - (IsVertical() ? 0 : event.wheel.x);
    // Scrolling towards the start lowers a vertical position but raises a horizontal one, hence
    // the sign.
    m_WheelLeft += towardsStart * (IsVertical() ? -m_WheelStep : m_WheelStep);
    m_Velocity = 0;
}

void ScrollView::OnCreate()
{
    Owner().GetOrAdd<ClipRect>();
}

void ScrollView::OnStart()
{
    MakeHittable(Owner());
}

void ScrollView::OnLateUpdate()
{
    const auto seconds = float(Time::Delta().count());
    if (Input::WasPointerPressed() && Owner().WorldRect().Contains(Input::PointerPosition()))
        StopMovement(); // A finger catches gliding content, even on a row that takes the press itself.
    if (!m_IsDragging)
        Glide(seconds);
    else if (seconds > 0)
        m_Velocity =
            Lerp(m_Velocity, (Position() - m_LastPosition) / seconds, std::min(seconds * VelocitySmoothing, 1.0f));
    // Must follow the velocity above, which needs the previous frame's position.
    if (std::exchange(m_LastPosition, Position()) != Position())
        ValueChanged.Raise(OnAxis(NormalizedPosition()));
}

void ScrollView::OnDisable()
{
    m_IsDragging = false;
    StopMovement();
}

ScrollView::Range ScrollView::Travel()
{
    const Node& content = Content();
    const Rect view = Owner().LocalRect();
    const Rect shown = content.LocalTransform().Bounds(content.LocalRect());
    // The current position plus the gap between the edges, so the result doesn't depend on how far
    // the content is scrolled.
    const float lowEndsMeet = Position() + Along(view.min - shown.min);
    const float highEndsMeet = Position() + Along(view.max - shown.max);
    if (highEndsMeet <= lowEndsMeet)
        return {highEndsMeet, lowEndsMeet};
    const float atStart = IsVertical() ? highEndsMeet : lowEndsMeet; // The content is shorter than the view.
    return {atStart, atStart};
}

float ScrollView::Position()
{
    return Along(Content().AnchoredPosition());
}

void ScrollView::SetPosition(float position)
{
    Vec2 point = Content().AnchoredPosition();
    (IsVertical() ? point.y : point.x) = position;
    Content().SetAnchoredPosition(point);
}

void ScrollView::Glide(float seconds)
{
    const Range travel = Travel();
    const auto within = [&](float position) { return std::clamp(position, travel.min, travel.max); };
    const float position = Position();
    const float beyond = position - within(position);

    if (m_WheelLeft != 0) {
        // Clamped to the travel, so the wheel never pulls past an end and any excess is forgotten.
        const float left = within(position + m_WheelLeft) - position;
        // The exponential covers the same distance in a given time at any frame rate; the last
        // unit is taken in one step, as the approach would never quite end.
        const float step = std::abs(left) < 1 ? left : left * (1 - std::exp(-WheelRate * seconds));
        m_WheelLeft = left - step;
        SetPosition(position + step);
    } else if (m_IsElastic && std::abs(beyond) > RestDistance) {
        // A critically damped spring, which comes home without swinging past.
        const float fade = std::exp(-SpringRate * seconds);
        // The exact solution over the frame, so long frames stay stable. From 100 beyond at rest,
        // 0.1 seconds give a drive of 140 and leave 240 * 0.247, about 59.
        const float drive = (m_Velocity + SpringRate * beyond) * seconds;
        const float next = (beyond + drive) * fade;
        // Content flung inwards could cross the end within a frame; it stops there instead.
        const bool isHome = next * beyond <= 0 || std::abs(next) <= RestDistance;
        m_Velocity = isHome ? 0 : (m_Velocity - SpringRate * drive) * fade;
        SetPosition(within(position) + (isHome ? 0 : next));
    } else if (m_HasInertia && std::abs(m_Velocity) > RestSpeed) {
        m_Velocity *= std::pow(m_DecelerationRate, seconds);
        const float next = position + m_Velocity * seconds;
        // Elastic content may run past its end, where the spring takes over in the next frame.
        const bool stops = !m_IsElastic && next != within(next);
        SetPosition(stops ? within(next) : next);
        m_Velocity = stops ? 0 : m_Velocity;
    } else {
        m_Velocity = 0;
        // Brings back content that isn't elastic and was left outside its travel, for instance
        // after it shrank.
        if (std::abs(beyond) > RestDistance)
            SetPosition(within(position));
    }
}

} // namespace mahjong
