/*
 * Shows a block of text on a dark plate that can be dragged and clicked, and that turns opaque
 * when touched. Pointer events share one drag flag, which keeps a drag from counting as a click. A
 * click and the end of a drag both finish in OnPanelActivated, which restarts the timer that dims
 * the plate. Build has to come first, since the other methods use the group and the text that it
 * stores.
 */
#include "services/debugger/AdStatusMonitorView.h"

#include "services/debugger/AdStatus.h"
#include "services/debugger/DebuggerLook.h"

namespace mahjong {

using namespace DebuggerLook;

void AdStatusMonitorView::Build()
{
    m_CanvasGroup = Owner().Add<CanvasGroup>();
    AddPlate(Owner().SetPivot(Anchor::TopLeft), Color::Black()).SetHitTarget(true);
    Node& info = Owner().AddChild("_txtInfo").Stretch(Insets::All(Gap));
    m_TxtInfo = info.Add<Text>("", FontSize - 1, Ink).SetAlign(Align::TopLeft).SetWrap(false);
}

void AdStatusMonitorView::OnCreate()
{
    SetAlpha(AdStatusConsts::MonitorStartAlpha);
}

void AdStatusMonitorView::OnDisable()
{
    // A drag cut short by disabling may get no OnEndDrag, and a flag left set would make
    // OnPointerClick drop later clicks.
    m_IsOnDraging = false;
    OnEnableHandler(false);
}

float AdStatusMonitorView::Alpha() const
{
    return m_CanvasGroup->Alpha();
}

void AdStatusMonitorView::SetAlpha(float alpha)
{
    m_CanvasGroup->SetAlpha(alpha);
}

const std::string& AdStatusMonitorView::Info() const
{
    return m_TxtInfo->GetText();
}

void AdStatusMonitorView::OnUpdateInfo(std::string info)
{
    m_TxtInfo->SetText(std::move(info));
    Owner().SetSize(m_TxtInfo->PreferredSize() + 2 * Gap);
}

void AdStatusMonitorView::OnBeginDrag(const PointerEvent&)
{
    // Without this, a timer left from an earlier touch could dim the plate in mid-drag.
    CancelInvokes();
    SetAlpha(1);
    m_IsOnDraging = true;
}

void AdStatusMonitorView::OnDrag(const PointerEvent& event)
{
    Owner().SetWorldPosition(Owner().WorldPosition() + event.delta);
}

void AdStatusMonitorView::OnEndDrag(const PointerEvent&)
{
    // A mouse can carry it out of the window, and it is the only way into the debugger.
    const Rect screen = Owner().Parent()->WorldRect();
    // Only the center is held inside the parent, so up to half of the plate may stick out. With a
    // right edge at 540 and a center at 600, the plate moves by 540 - 600 = -60.
    const Vec2 center = Owner().WorldRect().Center();
    Owner().SetWorldPosition(Owner().WorldPosition() + glm::clamp(center, screen.min, screen.max) - center);

    m_IsOnDraging = false;
    OnPanelActivated();
}

void AdStatusMonitorView::OnPointerClick(const PointerEvent&)
{
    // The release that ends a drag is told from a click by the flag, so this relies on the click
    // arriving before OnEndDrag clears it.
    if (m_IsOnDraging)
        return;
    OnClickHandler();
    OnPanelActivated();
}

void AdStatusMonitorView::OnPanelActivated()
{
    SetAlpha(1);
    CancelInvokes();
    Invoke([this] { SetAlpha(AdStatusConsts::MonitorStartAlpha); }, AdStatusConsts::MonitorStayTime);
}

} // namespace mahjong
