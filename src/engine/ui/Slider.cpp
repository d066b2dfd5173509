/*
 * Keeps a clamped value and mirrors it in whichever of the fill node, fill image and handle have
 * been set. A drag on the handle comes back through SetValue, so dragging and code share one path:
 * clamp, compare, redraw, then notify.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/Node.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <utility>

namespace mahjong {

namespace {

/// Lives on the handle, so that a mere progress bar lets drags through to the list it lies in.
class SliderGrip : public Control, public DragHandler {
public:
    explicit SliderGrip(Slider& slider) : m_Slider(slider) {}

    void OnDrag(const PointerEvent& event) override
    {
        const Node& track = *Owner().Parent();
        const Rect rect = track.LocalRect();
        // On a track from -100 to 100, a pointer at 50 gives 150 / 200 = 0.75. Positions beyond
        // the ends are clamped by SetValue.
        m_Slider->SetValue((track.WorldToLocal(event.position).x - rect.min.x) / rect.Width());
    }

private:
    Ref<Slider> m_Slider;
};

} // namespace

Slider& Slider::SetValue(float value)
{
    // Written so that NaN fails the comparison and becomes 0.
    value = value > 0 ? std::min(value, 1.0f) : 0;
    if (std::exchange(m_Value, value) != value) {
        Show();
        ValueChanged.Raise(value);
    }
    return *this;
}

Slider& Slider::SetFill(Node& fill)
{
    m_Fill = fill.Stretch();
    Show();
    return *this;
}

Slider& Slider::SetFill(Image& fill)
{
    m_FillImage = fill;
    Show();
    return *this;
}

Slider& Slider::SetHandle(Node& handle)
{
    m_Handle = handle;
    handle.Add<SliderGrip>(*this);
    Show();
    return *this;
}

void Slider::Show()
{
    if (m_Fill)
        m_Fill->SetAnchors({0, 0}, {m_Value, 1});
    if (m_FillImage)
        m_FillImage->SetFillAmount(m_Value);
    if (m_Handle)
        m_Handle->SetAnchors({m_Value, 0.5f}, {m_Value, 0.5f});
}

} // namespace mahjong
