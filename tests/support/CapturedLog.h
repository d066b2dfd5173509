/// Keeps what is logged, from any thread, for a test to look at.
#pragma once

#include "core/Log.h"

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mahjong {

class CapturedLog {
public:
    CapturedLog();

    /// Of one type, or of all.
    std::vector<std::string> Lines(std::optional<LogType> type = {}) const;
    int Count(std::string_view part) const;
    bool Contains(std::string_view part) const { return Count(part) > 0; }

    /// Forgets the lines so far. A test that provokes an exception does this once it has checked for it.
    void Clear();

private:
    mutable std::mutex m_Mutex;
    std::vector<std::pair<LogType, std::string>> m_Lines;
    LogSink m_Sink;
};

} // namespace mahjong
