#include "services/debugger/NuboDebugger.h"

#include "platform/Device.h"
#include "services/debugger/AdStatus.h"
#include "services/debugger/DebuggerViewRoot.h"
#include "services/debugger/GlobalVars.h"
#include "services/util/Logging.h"

#include <algorithm>

namespace mahjong {
namespace {

struct DebuggerEvents : Singleton<DebuggerEvents> {
    Multicast<std::string_view, std::string_view> onUIEvent;
    Multicast<> onClosed;
    Multicast<const std::string&> beforeTabPageRender;
};

struct OptionUri {
    std::string tabName{GlobalVars::Consts::DefaultTabName};
    std::string optName{GlobalVars::Consts::DefaultOptionName};
};

OptionUri SplitOptionUri(std::string_view path)
{
    OptionUri uri;
    const std::size_t slash = path.find('/');
    if (slash == std::string_view::npos)
        return uri;
    uri.tabName = path.substr(0, slash);
    if (slash + 1 < path.size())
        uri.optName = path.substr(slash + 1);
    return uri;
}

} // namespace

Multicast<std::string_view, std::string_view>& GlobalVars::Events::OnUIEvent()
{
    return DebuggerEvents::Instance().onUIEvent;
}

Multicast<>& NuboDebugger::OnClosed()
{
    return DebuggerEvents::Instance().onClosed;
}

Multicast<const std::string&>& NuboDebugger::BeforeTabPageRender()
{
    return DebuggerEvents::Instance().beforeTabPageRender;
}

void NuboDebugger::SetSystemCopyBuffer(std::string_view text)
{
    ThisDevice().SetCopyBuffer(text);
}

void NuboDebugger::OnInit()
{
    StartService();
    LogInfo("[DEBUG] --- Nubo Debugger [{}] start ---", VERSION);
}

void NuboDebugger::StartService()
{
    m_ViewRoot = DebuggerViewRoot::Instance();
    GlobalVars::Events::OnUIEvent().Add(Bind(this, &NuboDebugger::OnUIEvent));
    if (m_ViewRoot)
        AdStatus::Install(m_ViewRoot->AdStatusMonitor(), Bind(this, &NuboDebugger::OnMonitorClicked));
}

void NuboDebugger::OnUIEvent(std::string_view event, std::string_view data)
{
    if (event == GlobalVars::Events::EventTabClicked)
        ShowPage(std::string(data));
    else if (event == GlobalVars::Events::EventViewClosed)
        Close();
    else if (event == GlobalVars::Events::EventMonitorClicked)
        OnMonitorClicked();
}

std::shared_ptr<OptionLayout> NuboDebugger::AddOption(std::string_view path, GetOptionContentDelegate content,
                                                      Action onClick)
{
    const auto [tabName, optName] = SplitOptionUri(path);
    auto layout = std::make_shared<OptionLayout>(OptionLayout{tabName, optName, std::move(content), onClick, {}});
    TryToAddOption(layout);
    return layout;
}

std::shared_ptr<OptionLayout> NuboDebugger::AddOption(std::string_view path, std::string content, Action onClick)
{
    GetOptionContentDelegate fixed;
    if (!content.empty())
        fixed = [content] { return content; };
    return AddOption(path, std::move(fixed), std::move(onClick));
}

bool NuboDebugger::TryToAddOption(const std::shared_ptr<OptionLayout>& layout)
{
    auto& options = FindOrAddTab(layout->tabName).options;
    if (std::ranges::any_of(options, [&](const auto& option) { return option->IsEqual(*layout); }))
        return false;
    options.push_back(layout);
    return true;
}

bool NuboDebugger::DeleteOption(std::string_view path)
{
    const OptionUri uri = SplitOptionUri(path);
    const auto slot = SlotOf(uri.tabName);
    if (!slot)
        return false;
    auto& options = m_Slots[*slot]->options;
    const auto found = std::ranges::find(options, uri.optName, &OptionLayout::optName);
    if (found == options.end())
        return false;
    options.erase(found);
    return true;
}

bool NuboDebugger::DeleteTable(std::string_view tabName)
{
    const auto slot = SlotOf(tabName);
    if (slot) {
        m_Slots[*slot].reset();
        m_FreeSlots.push_back(*slot);
    }
    return slot.has_value();
}

std::optional<std::size_t> NuboDebugger::SlotOf(std::string_view tabName) const
{
    const auto found = std::ranges::find_if(m_Slots, [&](const auto& tab) { return tab && tab->name == tabName; });
    return found == m_Slots.end() ? std::nullopt : std::optional<std::size_t>(found - m_Slots.begin());
}

NuboDebugger::Tab& NuboDebugger::FindOrAddTab(const std::string& tabName)
{
    if (const auto slot = SlotOf(tabName))
        return *m_Slots[*slot];
    if (m_FreeSlots.empty())
        return *m_Slots.emplace_back(Tab{tabName, {}});
    const std::size_t slot = m_FreeSlots.back();
    m_FreeSlots.pop_back();
    return m_Slots[slot].emplace(Tab{tabName, {}});
}

std::vector<std::string> NuboDebugger::TabNames() const
{
    std::vector<std::string> names;
    for (const auto& tab : m_Slots) {
        if (tab)
            names.push_back(tab->name);
    }
    return names;
}

void NuboDebugger::ShowEntry()
{
    if (m_ViewRoot)
        m_ViewRoot->DisplayEntry();
}

void NuboDebugger::Close()
{
    OnClosed().Raise();
    ShowEntry();
}

void NuboDebugger::CloseAll()
{
    if (m_ViewRoot)
        m_ViewRoot->CloseAll();
}

void NuboDebugger::ShowPage(std::string tabName)
{
    if (!m_ViewRoot)
        return;
    m_ViewRoot->DisplayOptions();
    if (const auto names = TabNames(); tabName.empty() && !names.empty())
        tabName = names.front();
    if (tabName.empty())
        return;
    BeforeTabPageRender().Raise(tabName);
    RenderPage(tabName);
}

void NuboDebugger::RenderPage(const std::string& tabName)
{
    m_ViewRoot->DisplayOptions();
    m_ViewRoot->RefreshTabs(tabName, TabNames());
    m_ViewRoot->CleanOptions();
    const auto slot = SlotOf(tabName);
    if (!slot) {
        LogError("Tab [{}] not found!", tabName);
        return;
    }
    // A copy, since a content callback may add and delete options.
    for (const auto& option : std::vector(m_Slots[*slot]->options))
        RunGuarded([&] { RenderOption(*option); });
}

void NuboDebugger::RenderOption(const OptionLayout& option)
{
    const std::string content = option.GetContent();
    UIOptionItem& row = m_ViewRoot->RegisterOption(option.optName, content);
    if (option.selfClickHandler) {
        m_ViewRoot->AddOptionButton(row, content.empty() ? option.optName : content, option.selfClickHandler);
        row.SetClickable(true);
    } else {
        for (const OptionItemLayout& item : option.items) {
            UIComponent& widget =
                item.type == OptionItemLayout::Type::Button
                    ? static_cast<UIComponent&>(m_ViewRoot->AddOptionButton(row, item.name, item.clickHandler))
                    : m_ViewRoot->AddOptionLabel(row, item.name, item.align);
            if (item.size != Vec2(0, 0))
                widget.SetSize(item.size);
        }
    }
    row.Arrange();
}

} // namespace mahjong
