#include "services/debugger/NuboDebugConsole.h"

#include "engine/ui/InputField.h"
#include "services/debugger/ConsoleLog.h"
#include "services/debugger/DebuggerLook.h"
#include "services/debugger/LogConsole.h"
#include "services/util/Logging.h"

namespace mahjong {

void NuboDebugConsole::OnInit()
{
    ConsoleLog::Instance();
    Node* root = DebuggerLook::LoadPersistent(LogConsole::ResourcePath, "__console__");
    m_Console = root ? root->Get<LogConsole>() : nullptr;
    if (!m_Console) {
        LogError("[Console] --- Can't find the console's template \"{}\"", LogConsole::ResourcePath);
        return;
    }
    root->SetActive(false);
    const Node* window = root->FindDescendant(LogConsole::WindowName);
    if (!window) {
        Log::Warning("[Console] --- Can't found logWindow!!");
        return;
    }
    m_ConsoleCG = window->Get<CanvasGroup>();
    if (const Node* search = window->FindDescendant(LogConsole::SearchName))
        m_SearchInput = search->Get<InputField>();
}

bool NuboDebugConsole::IsConsoleActive() const
{
    return m_ConsoleCG && m_ConsoleCG->Alpha() > 0;
}

void NuboDebugConsole::ShowConsole()
{
    if (!m_Console)
        return;
    m_Console->SetActive(true);
    m_Console->ShowLogWindow();
}

void NuboDebugConsole::HideConsole()
{
    if (!m_Console)
        return;
    m_Console->SetActive(false);
    m_Console->HideLogWindow();
}

void NuboDebugConsole::SetSearchKeyword(std::string_view filter)
{
    if (m_SearchInput)
        m_SearchInput->SetText(filter);
    else
        Log::Warning("Can not find <searchInput> on Console!!");
}

void NuboDebugConsole::PrintSystemInfo()
{
    if (!IsConsoleActive())
        ShowConsole();
    ConsoleLog::WriteSystemInfo();
}

void NuboDebugConsole::ClearLogs()
{
    ConsoleLog::Instance().Clear();
}

} // namespace mahjong
