/// What the debugger's registry and its view share: the bus on which the view reports clicks, and a few constants.
#pragma once

#include "core/Callback.h"
#include "core/Math.h"

#include <string_view>

namespace mahjong::GlobalVars {

namespace Events {
inline constexpr std::string_view EventTabClicked = "evt_tab_clicked"; ///< Its data is the tab's name.
inline constexpr std::string_view EventViewClosed = "evt_view_closed";
inline constexpr std::string_view EventMonitorClicked = "evt_monitor_clicked";

/// Raised with an event's name and its data.
Multicast<std::string_view, std::string_view>& OnUIEvent();
} // namespace Events

namespace Consts {
inline constexpr std::string_view DefaultTabName = "Tab";
inline constexpr std::string_view DefaultOptionName = "Opt";
} // namespace Consts

namespace Colors {
inline constexpr Color Gray{1, 1, 1, 0.12f};
inline constexpr Color Gray2{1, 1, 1, 0.036f};
inline constexpr Color LightGreen{0.02f, 1, 1, 0.788f};
} // namespace Colors

} // namespace mahjong::GlobalVars
