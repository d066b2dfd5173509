/// The service layer's handle on the log console. The console is made on first use, and keeps the log from then on.
#pragma once

#include "services/debugger/ConsoleCommands.h"

namespace mahjong {

class CanvasGroup;
class InputField;
class LogConsole;

class NuboDebugConsole : public Singleton<NuboDebugConsole> {
public:
    void ShowConsole();
    void HideConsole();

    template <class... Args>
    void AddCommand(std::string command, std::string description, Callback<Args...> action)
    {
        ConsoleCommands::Instance().Add(std::move(command), std::move(description), std::move(action));
    }

    void SetSearchKeyword(std::string_view filter);

    /// Shows the console first.
    void PrintSystemInfo();
    void ClearLogs();

private:
    void OnInit() override;
    bool IsConsoleActive() const;

    /// Each is empty when the template lacks it.
    Ref<LogConsole> m_Console;
    Ref<CanvasGroup> m_ConsoleCG;
    Ref<InputField> m_SearchInput;
};

} // namespace mahjong
