/*
 * Switches between the monitor and the options panel, and fills the panel with reusable tabs and
 * rows. Take moves an item from the parked list to the displayed one, or builds it if none is
 * parked. Disposing of an item comes back through its OnRecycle callback, which parks it under the
 * bin node. Clicks on tabs and on the close button leave as events, so the view itself decides
 * nothing about which page to show.
 */
#include "services/debugger/DebuggerViewRoot.h"

#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "services/debugger/AdStatusMonitorView.h"
#include "services/debugger/DebuggerLook.h"
#include "services/debugger/GlobalVars.h"
#include "services/util/Logging.h"

#include <utility>

namespace mahjong {
namespace {

// A height of 0 leaves it to the row.
constexpr Vec2 ButtonSize{120, 0};
constexpr Vec2 LabelSize{300, 0};

void RaiseTabClicked(std::string tabName)
{
    GlobalVars::Events::OnUIEvent().Raise(GlobalVars::Events::EventTabClicked, tabName);
}

} // namespace

DebuggerViewRoot* DebuggerViewRoot::Instance()
{
    // The stored instance may refer to a node that has been destroyed, so its presence alone is
    // not enough to reuse it.
    if (DebuggerViewRoot* view = SceneInstance::Instance(); view && !view->Owner().IsDestroyed())
        return view;
    const Node* root = DebuggerLook::LoadPersistent(ResourcePath, std::string(ObjectName));
    if (!root)
        LogError("[DEBUG] --- Can't find the debugger's view \"{}\"", ResourcePath);
    return root ? root->Get<DebuggerViewRoot>() : nullptr;
}

void DebuggerViewRoot::OnCreate()
{
    m_BtnClose->OnClicked = Bind(this, &DebuggerViewRoot::OnCloseClicked);
    m_Options->SetActive(false);
}

void DebuggerViewRoot::OnCloseClicked()
{
    m_Options->SetActive(false);
    GlobalVars::Events::OnUIEvent().Raise(GlobalVars::Events::EventViewClosed, {});
}

AdStatusMonitorView* DebuggerViewRoot::AdStatusMonitor() const
{
    return m_AdStatusMoniter.Get();
}

void DebuggerViewRoot::Display(bool showsMonitor, bool showsOptions)
{
    // The monitor is optional and checked before use, while the panel must exist.
    m_Options->SetActive(showsOptions);
    if (m_AdStatusMoniter)
        m_AdStatusMoniter->SetActive(showsMonitor);
}

template <class Item>
Item& DebuggerViewRoot::BuildItem(Pool<Item>& pool, std::string name, Node& parent)
{
    Item& item = Instantiate<Item>(parent);
    item.InitWithData(pool.nextId++, std::move(name));
    // Set once per item and kept through its reuse. It holds the pool by reference, which works
    // because both pools are members of this view. An item that did not come through Take is not
    // in the displayed list, so the erase finds nothing and the item is simply parked.
    item.OnRecycle = Bind(this, [this, &pool](Item& recycled) {
        std::erase(pool.displayed, Ref(&recycled));
        recycled.SetParent(*m_BinNode);
        pool.parked.emplace_back(recycled);
    });
    return item;
}

template <class Item>
Item& DebuggerViewRoot::Take(Pool<Item>& pool, std::string name, Node& parent)
{
    if (pool.parked.empty())
        return *pool.displayed.emplace_back(BuildItem(pool, std::move(name), parent));
    // The reference is copied to the displayed list before it leaves the parked one. Clean parks
    // items from the front and this takes the oldest, so after a full clean they return in their
    // former order. A reused item keeps its id.
    Item& item = *pool.displayed.emplace_back(pool.parked.front());
    pool.parked.pop_front();
    item.SetLabel(std::move(name));
    item.SetParent(parent);
    return item;
}

void DebuggerViewRoot::RefreshTabs(std::string current, std::optional<std::vector<std::string>> names)
{
    // The labels are read before CleanTabs, which empties the list that they come from.
    if (!names) {
        names.emplace();
        for (const Ref<UITabItem>& tab : m_Tabs.displayed)
            names->push_back(tab->Label());
    }
    CleanTabs();
    for (const std::string& name : *names)
        RegisterTab(name).SetSelected(name == current);
    // exchange returns the former tab, so the scroll position is reset only on a real change: from
    // Info to Ads it is, while a refresh of Ads leaves the list where the tester had it.
    if (std::exchange(m_CurrentTab, current) != current)
        m_OptList->SetNormalizedPosition(1);
}

UITabItem& DebuggerViewRoot::RegisterTab(std::string name)
{
    UITabItem& tab = Take(m_Tabs, std::move(name), *m_TabContent);
    tab.OnClicked = RaiseTabClicked;
    return tab;
}

UIOptionItem& DebuggerViewRoot::RegisterOption(std::string name, std::string_view content)
{
    UIOptionItem& row = Take(m_Rows, std::move(name), m_OptList->Content());
    row.SetContent(content);
    row.Refresh();
    return row;
}

VButton& DebuggerViewRoot::AddOptionButton(UIOptionItem& row, std::string caption, Action onClick)
{
    // Buttons and labels are built anew for each row; only tabs and rows are pooled.
    VButton& button = BuildButton(std::move(caption), std::move(onClick), row.Root());
    row.AddChild(button.Owner());
    return button;
}

VLabel& DebuggerViewRoot::AddOptionLabel(UIOptionItem& row, std::string text, Align align)
{
    VLabel& label = BuildLabel(std::move(text), align, row.Root());
    row.AddChild(label.Owner());
    return label;
}

template <class Item>
void DebuggerViewRoot::Clean(Pool<Item>& pool, Node& parent)
{
    // Dispose must lead to OnRecycle, which removes the item from this list, or the loop would not
    // end. Taking the front each time avoids iterating over a list that shrinks meanwhile.
    while (!pool.displayed.empty())
        pool.displayed.front()->Dispose();
    // Or the layout would take an item that comes back to its old place for one that has never left it.
    parent.Get<LayoutGroup>()->PlaceChildren();
}

void DebuggerViewRoot::CleanTabs()
{
    Clean(m_Tabs, *m_TabContent);
}

void DebuggerViewRoot::CleanOptions()
{
    Clean(m_Rows, m_OptList->Content());
}

void DebuggerViewRoot::Dispose()
{
    CleanTabs();
    CleanOptions();
}

UITabItem& DebuggerViewRoot::BuildTab(std::string name)
{
    // Bypasses Take, so the tab is not in the displayed list, and neither CleanTabs nor
    // RefreshTabs sees it. BuildOption does the same for rows.
    UITabItem& tab = BuildItem(m_Tabs, std::move(name), *m_TabContent);
    tab.OnClicked = RaiseTabClicked;
    return tab;
}

UIOptionItem& DebuggerViewRoot::BuildOption(std::string name)
{
    return BuildItem(m_Rows, std::move(name), m_OptList->Content());
}

VButton& DebuggerViewRoot::BuildButton(std::string name, Action onClick, Node& parent)
{
    // The name is passed as a copy here because the next line moves it into the label.
    VButton& button = Instantiate<VButton>(parent, name);
    button.SetLabel(std::move(name));
    button.OnClicked = std::move(onClick);
    button.SetSize(ButtonSize);
    return button;
}

VLabel& DebuggerViewRoot::BuildLabel(std::string text, Align align, Node& parent)
{
    VLabel& label = Instantiate<VLabel>(parent, text);
    label.SetText(std::move(text));
    label.SetAlign(align);
    label.SetSize(LabelSize);
    return label;
}

} // namespace mahjong
