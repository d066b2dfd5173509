/// The service layer's own pages and console commands.
#pragma once

namespace mahjong {

class NuboDebugger;

/// Adds Info, Ads, Console, Remote and Vibration, and tells the hub that the debugger is displayed.
void InitBaseOptionLayout(NuboDebugger& debugger);

} // namespace mahjong
