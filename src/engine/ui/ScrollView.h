/// A window on a larger content node, which is dragged, flung and turned with the wheel, and springs back from its
/// ends. The view is the component's own node, which it makes clip and take hits. Disabled, it leaves the content be.
///
///     Node& rows = root.AddChild("m_List").Stretch().Add<ScrollView>().Content();
///     rows.Add<VerticalLayout>(20);
///     rows.Add<ContentSizeFitter>(Fit::Height);
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Pointer.h"

namespace mahjong {

enum class Axis { Horizontal, Vertical };

class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    explicit ScrollView(Axis axis = Axis::Vertical) : m_Axis(axis) {}

    /// The normalised position, late in each frame in which the content has moved, whoever moved it.
    Multicast<Vec2> ValueChanged;

    /// A child, made on first use: along the view's top edge when it scrolls vertically, else along its left edge.
    Node& Content();

    bool IsVertical() const { return m_Axis == Axis::Vertical; }

    /// Without inertia the content stops when it is let go; when not elastic it can't be pulled past its ends.
    ScrollView& SetInertia(bool inertia);
    ScrollView& SetElastic(bool elastic);
    /// The share of its velocity that gliding content keeps over a second.
    float DecelerationRate() const { return m_DecelerationRate; }
    ScrollView& SetDecelerationRate(float rate);
    /// Units for each notch of the wheel; 0 ignores the wheel.
    ScrollView& SetWheelStep(float step);

    /// Of the content, in units a second.
    Vec2 Velocity() const { return OnAxis(m_Velocity); }
    void SetVelocity(Vec2 velocity);
    void StopMovement() { SetVelocity({0, 0}); }
    bool IsDragging() const { return m_IsDragging; }

    /// Along the scrolling axis: 0 shows the content's left or bottom end, 1 its right or top end.
    float NormalizedPosition();
    void SetNormalizedPosition(float position);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    /// The content's anchored positions at which its two ends meet the view's.
    struct Range {
        float min;
        float max;
    };

    Range Travel();
    float Position();
    void SetPosition(float position);
    float Along(Vec2 vector) const { return IsVertical() ? vector.y : vector.x; }
    Vec2 OnAxis(float value) const { return IsVertical() ? Vec2(0, value) : Vec2(value, 0); }
    void Glide(float seconds);

    Axis m_Axis;
    Ref<Node> m_Content;
    bool m_HasInertia = true;
    bool m_IsElastic = true;
    float m_DecelerationRate = 0.135f;
    float m_WheelStep = 160;

    float m_Velocity = 0;
    float m_WheelLeft = 0;    ///< What the wheel has asked for and the content has not yet moved.
    float m_LastPosition = 0; ///< At the end of the previous frame.
    float m_GrabOffset = 0;   ///< From the pointer to the content while it is dragged.
    bool m_IsDragging = false;
};

} // namespace mahjong
