/// The latest lines of the program's log, kept for the console from the moment that this is first used.
#pragma once

#include "core/DateTime.h"
#include "core/Log.h"
#include "foundation/util/Singleton.h"

#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace mahjong {

class ConsoleLog : public Singleton<ConsoleLog> {
public:
    static constexpr std::size_t Capacity = 1000;

    struct Line {
        std::uint64_t number = 0; ///< Counts up through the run.
        LogType type = LogType::Info;
        DateTime time; ///< Local.
        std::string text;
    };

    struct News {
        std::uint64_t oldest = 0; ///< The lines before this one have been dropped or cleared.
        std::vector<Line> lines;
    };

    /// The lines from that number on.
    News Since(std::uint64_t number) const;
    void Clear();

    /// Logs what a bug report should say of this build and machine. It holds no identifiers.
    static void WriteSystemInfo();

private:
    void Add(LogType type, std::string_view text);

    mutable std::mutex m_Mutex; ///< Lines come from any thread.
    std::deque<Line> m_Lines;
    std::uint64_t m_NextNumber = 0;
    LogSink m_Sink{std::bind_front(&ConsoleLog::Add, this)};
};

} // namespace mahjong
