/// Formatted lines for the program's log, and guarded steps that end in one.
#pragma once

#include "core/Log.h"

#include <fmt/format.h>

#include <exception>
#include <string_view>

namespace mahjong {

/// A flag as log lines spell it.
constexpr std::string_view FlagText(bool flag)
{
    return flag ? "True" : "False";
}

template <class... Args>
void LogInfo(fmt::format_string<Args...> pattern, Args&&... arguments)
{
    Log::Info(fmt::format(pattern, std::forward<Args>(arguments)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> pattern, Args&&... arguments)
{
    Log::Warning(fmt::format(pattern, std::forward<Args>(arguments)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> pattern, Args&&... arguments)
{
    Log::Error(fmt::format(pattern, std::forward<Args>(arguments)...));
}

/// Runs `work`. If it throws, logs `preface` followed by the reason, and gives false.
template <class Work>
bool TryOrLog(LogType type, std::string_view preface, Work&& work)
{
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        Log::Write(type, fmt::format("{}{}", preface, error.what()));
        return false;
    }
}

} // namespace mahjong
