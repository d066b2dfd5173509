/// How the analytics pipeline tags its log lines and deals with a sink that fails.
#pragma once

#include "services/util/Logging.h"

#include <exception>
#include <string_view>

namespace mahjong::Analytics {

inline constexpr std::string_view LogTag = "[ANU][GA]";

/// Whether each sink logs the events that it sends. The pipeline's own line for an event is always written.
bool EnableDebugAnalytics();
void SetEnableDebugAnalytics(bool isEnabled);

/// A sink's line about one event. Each costs a write to the log file, which is more than the event itself.
template <class... Args>
void Trace(fmt::format_string<Args...> pattern, Args&&... arguments)
{
    if (EnableDebugAnalytics())
        LogInfo(pattern, std::forward<Args>(arguments)...);
}

/// To the crash reporter once that is ready, and to the log before.
void CatchError(const std::exception& error);

template <class Work>
void Guarded(Work&& work)
{
    try {
        work();
    } catch (const std::exception& error) {
        CatchError(error);
    }
}

} // namespace mahjong::Analytics
