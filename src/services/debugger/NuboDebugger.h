/// The testers' debugger: options on named tabs, and the switch between its two faces, the floating ad-status monitor
/// and the options panel. Without its view it still keeps the options, and shows nothing.
///
///     NuboDebugger::Instance().AddOption("Level/Seed", [] { return SeedText(); })->AddCopyButton();
#pragma once

#include "foundation/util/Singleton.h"
#include "services/debugger/OptionLayout.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mahjong {

class DebuggerViewRoot;

class NuboDebugger : public Singleton<NuboDebugger> {
public:
    static constexpr std::string_view VERSION = "1.1.0";

    /// Listening does not start the debugger.
    static Multicast<>& OnClosed(); ///< By the close button or `Close`.
    static Multicast<const std::string&>& BeforeTabPageRender();

    /// The path is "tab/name". An option equal to one that is there is not added, though it is returned all the same.
    std::shared_ptr<OptionLayout> AddOption(std::string_view path, GetOptionContentDelegate content = {},
                                            Action onClick = {});
    std::shared_ptr<OptionLayout> AddOption(std::string_view path, std::string content, Action onClick = {});

    /// Removes the first option of that name. False when there is none.
    bool DeleteOption(std::string_view path);

    /// The next new tab takes its place in the tab bar. False when there is no such tab.
    bool DeleteTable(std::string_view tabName);

    /// The monitor alone.
    void ShowEntry();

    /// The options panel alone; on the first tab when the name is empty.
    void ShowPage(std::string tabName);
    static void Show(std::string tabName) { Instance().ShowPage(std::move(tabName)); }

    /// As the close button does: back to the monitor.
    void Close();
    void CloseAll();

    static void SetSystemCopyBuffer(std::string_view text);

private:
    struct Tab {
        std::string name;
        std::vector<std::shared_ptr<OptionLayout>> options;
    };

    void OnInit() override;
    void StartService();
    void OnUIEvent(std::string_view event, std::string_view data);
    void OnMonitorClicked() { ShowPage({}); }

    std::optional<std::size_t> SlotOf(std::string_view tabName) const;
    Tab& FindOrAddTab(const std::string& tabName);
    std::vector<std::string> TabNames() const;
    bool TryToAddOption(const std::shared_ptr<OptionLayout>& layout);

    void RenderPage(const std::string& tabName);
    void RenderOption(const OptionLayout& option);

    std::vector<std::optional<Tab>> m_Slots; ///< In the order of the tab bar.
    std::vector<std::size_t> m_FreeSlots;    ///< The one freed last is taken first.
    Ref<DebuggerViewRoot> m_ViewRoot;
};

} // namespace mahjong
