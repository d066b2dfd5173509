#include "services/debugger/DebuggerViewRoot.h"

#include "engine/ui/Layout.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScrollView.h"
#include "services/debugger/AdStatusMonitorView.h"
#include "services/debugger/DebuggerLook.h"

namespace mahjong {

void DebuggerViewRoot::Build()
{
    using namespace DebuggerLook;
    constexpr float BarPitch = ControlHeight + Gap;

    AddCanvas(Owner(), Layer::Debugger);
    m_BinNode = Owner().AddChild("_binNode").SetActive(false);

    // Low enough to stay clear of the console.
    m_AdStatusMoniter = Instantiate<AdStatusMonitorView>(Owner(), std::string(AdStatusMonitorView::NodeName));
    m_AdStatusMoniter->Owner().At({0, 0.44f}, {Gap, 0});

    Node& safeArea = Owner().AddChild("SafeArea").Stretch();
    safeArea.Add<SafeArea>();
    m_Options = safeArea.AddChild("_options").SetAnchors(Anchor::Bottom, Anchor::Top);
    AddPlate(m_Options->SetSizeDelta({PanelWidth, -2 * Gap}), Backdrop).SetHitTarget(true);
    Node& inside = m_Options->AddChild("Inside").Stretch(Insets::All(Gap));

    Node& titleBar = inside.AddChild("TitleBar").DockTop(ControlHeight);
    titleBar.AddChild("Title").Stretch({Gap, 0, 0, 0}).Add<Text>("Debugger", 22, Ink).SetAlign(Align::Left);
    m_BtnClose = Instantiate<VButton>(titleBar, "_btnClose");
    m_BtnClose->Owner().SetPivot(Anchor::Right).At(Anchor::Right, {0, 0}).SetSize({80, ControlHeight});
    m_BtnClose->SetLabel("Close");

    m_TabContent = inside.AddChild("_tabContent").DockTop(ControlHeight, BarPitch);
    m_TabContent->Add<HorizontalLayout>(4).SetStretchAcross();

    m_OptList = inside.AddChild("List").Stretch({0, 0, 0, 2 * BarPitch}).Add<ScrollView>().SetWheelStep(80);
    Node& rows = m_OptList->Content().SetName("_optContent");
    rows.Add<VerticalLayout>(2);
    rows.Add<ContentSizeFitter>(Fit::Height);
}

} // namespace mahjong
