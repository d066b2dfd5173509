/// The facade's side of the testers' tools. The debugger gets its five pages, and the console its commands, when the
/// debugger is first used through here.
#pragma once

#include "services/debugger/NuboDebugConsole.h"
#include "services/debugger/NuboDebugger.h"
#include "services/remote/NuboConfigValue.h"

namespace mahjong::NuboSDK {

inline constexpr std::string_view TAB_NAME_REMOTE = "Remote";

/// Fills no pages.
NuboDebugger& GetNuboDebugger();

std::shared_ptr<OptionLayout> AddOption(std::string_view path, GetOptionContentDelegate content = {},
                                        Action onClick = {});

/// The monitor, or the first page. Until the services are ready they show nothing and give false.
bool ShowAdStatus();
bool ShowDebugger();

/// Back to the monitor; with `closeAll` the monitor and the console go too.
void CloseDebugger(bool closeAll = false);

/// Also turns the detailed log on.
void ShowDebugConsole();

template <class... Args>
void AddDebugConsoleCommand(std::string command, std::string description, Callback<Args...> action)
{
    NuboDebugConsole::Instance().AddCommand(std::move(command), std::move(description), std::move(action));
}

/// The keys that have defaults, then those that only fetches have brought. Secrets are not masked.
NuboConfigValues GetAllConfigValues();

/// A step of the start sequence: opens the tools whose system property is the bundle id.
void AndroidApplySystemProps();

} // namespace mahjong::NuboSDK
