/*
 * Opens panels by path, places each in the layer for its type and tracks the open ones in
 * m_UIDict. m_UIPathStack separately records which panel the back button addresses. Closing
 * removes a panel from both before its exit plays, so its path is free again while the old panel
 * is still on the screen. Requests made in turn wait in m_Waiting until their path is free.
 */
#include "foundation/panels/UIManager.h"

#include "core/Format.h"
#include "core/Log.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace mahjong {

namespace {

/// The two main screens are put on the stack when they are entered, and the pre-ad dialog holds all input instead.
bool JoinsBackStack(std::string_view path)
{
    return path != UIPath::HomePanel && path != UIPath::GamePanel && path != UIPath::AdShortDialog;
}

} // namespace

void UIManager::OnCreate()
{
    // Later children lie over earlier ones, so this order is the stacking order, with the input
    // holds above every panel.
    m_UI = Owner().AddChild("m_UI").Stretch();
    m_UpUI = Owner().AddChild("m_UpUI").Stretch();
    m_Dailog = Owner().AddChild("m_Dailog").Stretch();
    m_UpDailog = Owner().AddChild("m_UpDailog").Stretch();
    m_Holds = Owner().AddChild("m_Holds").Stretch();
    if (Resources::LoadTemplate(UIPath::LoadPanel))
        ShowUI(UIPath::LoadPanel);
}

void UIManager::OnUpdate()
{
    if (Input::WasKeyPressed(Key::Escape))
        HandleBackButtonPress();
    // Closing a panel only frees its path; this check each frame is what opens a request that
    // waited for it.
    OpenNextInTurn();
}

Node& UIManager::LayerOf(UIType type) const
{
    switch (type) {
    case UIType::UI:
        return *m_UI;
    case UIType::UpUI:
        return *m_UpUI;
    case UIType::Dailog:
        return *m_Dailog;
    // UpDailog and Message share this layer.
    default:
        return *m_UpDailog;
    }
}

Ref<UIBase> UIManager::Open(std::string_view path, const PanelParams& params)
{
    if (const Ref<UIBase> open = GetUI(path)) {
        if (open->UiType != UIType::Message)
            return open;
        // Forgets the old message at once, so the new one can take over its path while the old one
        // leaves.
        CloseUI(path);
    }

    const Ref<UIBase> panel = Create(path);
    if (!panel)
        return {};
    // Registered before Show, so that a panel can already be found, and can close itself, from its
    // OnShow.
    m_UIDict[panel->PanelPath] = panel;
    if (JoinsBackStack(path) && !IsOnTop(path)) {
        m_UIPathStack.emplace_back(path);
        Log::Info(Format("UIManager ShowUI:{0}", path));
    }

    // A panel that failed to fill itself may have no working way out.
    if (!RunGuarded([&] { panel->Show(params); })) {
        // The failed panel must leave the dictionary and the stack, or the path would count as
        // open and the next request would be handed this one.
        Forget(path);
        panel->Owner().Destroy();
        return {};
    }
    return panel;
}

Ref<UIBase> UIManager::Create(std::string_view path)
{
    const Template* build = Resources::LoadTemplate(path);
    if (!build) {
        Log::Error(Format("There is no panel \"{0}\"", path));
        return {};
    }
    // "UI/Name" gives "Name". Without a slash, npos + 1 wraps to 0 and the whole path is the name.
    const std::string name(path.substr(path.rfind('/') + 1));
    // The layer is known only once the template has set UiType, so the panel is built under m_UI
    // and moved afterwards.
    Node& root = Instantiate([build](Node& node) { (*build)(node.Stretch()); }, *m_UI, name);
    UIBase* panel = root.Get<UIBase>();
    if (!panel) {
        Log::Error(Format("\"{0}\" is not a panel", path));
        root.Destroy();
        return {};
    }
    root.SetParent(LayerOf(panel->UiType), false);
    panel->PanelPath = path;
    return panel;
}

void UIManager::ShowUIInTurn(std::string_view path, PanelParams params, Callback<UIBase&> onShown)
{
    m_Waiting.push_back({std::string(path), std::move(params), std::move(onShown)});
    OpenNextInTurn();
}

void UIManager::OpenNextInTurn()
{
    const auto isFree = [this](const WaitingPanel& waiting) { return !GetUI(waiting.path); };
    // The search starts over each round, because Open and onShown run panel code that may add
    // requests and invalidate iterators. With A, A, B waiting, the first A and B open now, and the
    // second A stays until the first is closed.
    for (auto due = m_Waiting.begin(); (due = std::ranges::find_if(m_Waiting, isFree)) != m_Waiting.end();) {
        const WaitingPanel next = std::move(*due);
        // Taken out before it is opened, so that a nested call can't open it again. A request
        // whose panel fails to open is therefore dropped, not retried.
        m_Waiting.erase(due);
        if (const Ref<UIBase> panel = Open(next.path, next.params))
            next.onShown(*panel);
    }
}

void UIManager::CloseUI(std::string_view path, bool isAni)
{
    Log::Info(Format("UIManager CloseUI:{0}", path));
    if (const Ref<UIBase> panel = GetUI(path)) {
        // Comes before Close, so a second request to close during the exit finds nothing and the
        // exit isn't started twice.
        Forget(path);
        panel->Close(isAni);
    }
}

void UIManager::CloseUI(const UIBase& panel)
{
    // A replaced message has the same path as its successor; comparing the panels themselves keeps
    // the old one from closing the new one.
    if (GetUI(panel.PanelPath) == &panel)
        CloseUI(panel.PanelPath);
}

void UIManager::Forget(std::string_view path)
{
    // Removes the path wherever it lies in the stack, so panels may close in any order.
    std::erase(m_UIPathStack, path);
    m_UIDict.erase(std::string(path));
}

Ref<UIBase> UIManager::GetUI(std::string_view path) const
{
    const auto open = m_UIDict.find(path);
    return open == m_UIDict.end() ? nullptr : open->second;
}

std::vector<Ref<UIBase>> UIManager::VisiblePanels() const
{
    std::vector<Ref<UIBase>> visible;
    for (const Ref<Node>& layer : {m_UI, m_UpUI, m_Dailog, m_UpDailog}) {
        for (const Node* root : layer->Children()) {
            UIBase* panel = root->Get<UIBase>();
            // A closing panel remains a child of its layer until its exit ends, so it has to be
            // left out here.
            if (panel && root->IsActive() && !panel->IsClosing())
                visible.emplace_back(panel);
        }
    }
    return visible;
}

void UIManager::ShowPauseDialog()
{
    // Counts children rather than open paths, so a dialog that is still playing its exit also
    // keeps the pause dialog away.
    if (m_Dailog->ChildCount() == 0 && m_UpDailog->ChildCount() == 0 && !IsInputHeld())
        ShowUI(UIPath::SettingPanel);
}

void UIManager::PushTopUI(const UIBase& panel)
{
    Log::Info("UIManager PushTopUI:" + panel.PanelPath);
    if (!IsOnTop(panel.PanelPath))
        m_UIPathStack.push_back(panel.PanelPath);
}

void UIManager::PopTopUI(const UIBase& panel)
{
    Log::Info("UIManager PopTopUI:" + panel.PanelPath);
    // A panel that isn't on top stays where it is in the stack, and the wrong order is logged. An
    // empty stack is accepted silently.
    if (IsOnTop(panel.PanelPath))
        m_UIPathStack.pop_back();
    else if (!m_UIPathStack.empty())
        Log::Error("UI关闭顺序错误,请检查");
}

void UIManager::HandleBackButtonPress()
{
    if (m_UIPathStack.empty() || IsInputHeld())
        return;
    // The stack holds paths, not panels, so a path that isn't open gives null and the press does
    // nothing.
    if (const Ref<UIBase> panel = GetUI(m_UIPathStack.back())) {
        Log::Info("UIManager HandleBackButtonPress:" + panel->PanelPath);
        panel->HandleBackButtonPress();
    }
}

Ref<Node> UIManager::HoldInput()
{
    // Each call adds a node of its own, so overlapping holds don't depend on each other.
    Node& hold = m_Holds->AddChild("Hold").Stretch();
    hold.Add<HitArea>();
    return hold;
}

} // namespace mahjong
