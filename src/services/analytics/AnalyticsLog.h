/// How the analytics pipeline tags its log lines and deals with a sink that fails.
#pragma once

#include "services/util/Logging.h"

#include <exception>
#include <string_view>

namespace mahjong::Analytics {

inline constexpr std::string_view LogTag = "[ANU][GA]";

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
