/// The debugger on screen: the ad-status monitor, and the options panel with its tab bar and rows. `NuboDebugger` tells
/// it what to show and hears of its clicks on the `GlobalVars` bus. Tabs and rows are pooled.
#pragma once

#include "foundation/util/Singleton.h"
#include "services/debugger/DebuggerWidgets.h"

#include <deque>
#include <optional>

namespace mahjong {

class AdStatusMonitorView;
class ScrollView;

class DebuggerViewRoot : public UIComponent, public SceneInstance<DebuggerViewRoot> {
public:
    static constexpr std::string_view ResourcePath = "ui/debugger_root";
    static constexpr std::string_view ObjectName = "__debugger__";

    /// Made on first use, and again once it has been destroyed. Null, and an error in the log, without its template.
    static DebuggerViewRoot* Instance();

    void Build();

    AdStatusMonitorView* AdStatusMonitor() const;
    Node& Options() const { return *m_Options; }

    void DisplayEntry() { Display(true, false); }
    void DisplayOptions() { Display(false, true); }
    void CloseAll() { Display(false, false); }

    /// Rebuilds the tab bar; without `names`, from the tabs that it has.
    void RefreshTabs(std::string current, std::optional<std::vector<std::string>> names = {});
    UITabItem& RegisterTab(std::string name);
    void CleanTabs();

    /// A new last row. Call its `Arrange` once it has its buttons and labels.
    UIOptionItem& RegisterOption(std::string name, std::string_view content);
    VButton& AddOptionButton(UIOptionItem& row, std::string caption, Action onClick);
    VLabel& AddOptionLabel(UIOptionItem& row, std::string text, Align align);
    void CleanOptions();

    void Dispose();

    UITabItem& BuildTab(std::string name);
    UIOptionItem& BuildOption(std::string name);
    static VButton& BuildButton(std::string name, Action onClick, Node& parent);
    static VLabel& BuildLabel(std::string text, Align align, Node& parent);

private:
    template <class Item>
    struct Pool {
        std::vector<Ref<Item>> displayed; ///< In screen order.
        std::deque<Ref<Item>> parked;     ///< Under the bin node, the oldest first.
        std::int64_t nextId = 0;
    };

    template <class Item>
    Item& BuildItem(Pool<Item>& pool, std::string name, Node& parent);
    template <class Item>
    Item& Take(Pool<Item>& pool, std::string name, Node& parent);
    template <class Item>
    static void Clean(Pool<Item>& pool, Node& parent);

    void OnCreate() override;
    void OnCloseClicked();
    void Display(bool showsMonitor, bool showsOptions);

    Ref<Node> m_Options;
    Ref<Node> m_TabContent;
    Ref<ScrollView> m_OptList;
    Ref<Node> m_BinNode;
    Ref<VButton> m_BtnClose;
    Ref<AdStatusMonitorView> m_AdStatusMoniter;

    Pool<UITabItem> m_Tabs;
    Pool<UIOptionItem> m_Rows;
    std::string m_CurrentTab;
};

} // namespace mahjong
