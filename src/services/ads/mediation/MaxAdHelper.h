/// The loaders' waits and back-off, and the reading of the banner's colour.
#pragma once

#include "core/Math.h"
#include "engine/scene/Routine.h"

#include <string_view>

namespace mahjong::MaxAdHelper {

/// What the loaders' log lines start with.
inline constexpr std::string_view LogTag = "[Ads][Max]";

/// How the mediation service is named in reports and to bidders.
inline constexpr std::string_view MediationName = "MAX";

/// How often a wait for the network looks again, in game time.
inline constexpr Seconds OfflineStep = 10s;

bool IsNetworkNotReachable();

/// Whole seconds only.
Suspension WaitSecondsAsync(Seconds delay, bool ignoreTimeScale);

/// From any thread. Waits until the device is online, then 2, 2, 4, 8 ... 64 real seconds for a count of 0, 1, 2,
/// 3 ..., and calls the handler on the main thread.
void ReloadByRetryCount(int retryCount, Action reloadHandler);

/// Reads AABBGGRR, so six digits are see-through. A short text gives the clear colour; so does a bad one, which is
/// logged.
Color HexToColor(std::string_view hexString);

} // namespace mahjong::MaxAdHelper
