#include "services/debugger/LogConsole.h"

#include "engine/text/Text.h"
#include "engine/ui/InputField.h"
#include "services/debugger/ConsoleCommands.h"
#include "services/debugger/LogList.h"
#include "services/util/Logging.h"

namespace mahjong {

void LogConsole::OnCreate()
{
    m_InputSearch->ValueChanged.Add(Bind(m_List.Get(), &LogList::SetFilter));

    // What these print would be lost behind a search.
    const auto unfiltered = [this](Action print) -> Action {
        return Bind(this, [this, print] {
            m_InputSearch->SetText({});
            print();
        });
    };
    ConsoleCommands& commands = ConsoleCommands::Instance();
    commands.Add("help", "List the commands", unfiltered([] { Log::Info(ConsoleCommands::Instance().Help()); }));
    commands.Add("sysinfo", "Print the system information", unfiltered(ConsoleLog::WriteSystemInfo));
    HideLogWindow();
}

void LogConsole::SetWindowShown(bool isShown)
{
    m_Window->SetActive(isShown).Get<CanvasGroup>()->SetAlpha(isShown ? 1 : 0);
    m_BtnShow->SetActive(!isShown);
}

void LogConsole::RunCommand()
{
    const std::string line = m_InputCommand->GetText();
    m_InputCommand->SetText({});
    m_List->ScrollToEnd();
    const auto mistake = ConsoleCommands::Instance().Execute(line);
    m_LabelMistake->SetText(mistake.value_or(""));
    if (mistake)
        LogWarning("[Console] --- {}", *mistake);
}

} // namespace mahjong
