/*
 * Collects log messages through a sink and hands out copies of them, so that a test can search
 * them while other threads go on logging. One mutex guards the lines.
 */
#include "support/CapturedLog.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>

namespace mahjong {

// The sink is the last member: it is built after the mutex and the lines that its lambda uses, and
// destroyed before them.
CapturedLog::CapturedLog()
    : m_Sink([this, echoes = std::getenv("MAHJONG_TEST_LOG") != nullptr](LogType type, std::string_view message) {
          if (echoes)
              std::cerr << ToString(type) << ": " << message << '\n';
          const std::lock_guard lock(m_Mutex);
          m_Lines.emplace_back(type, message);
      })
{
}

std::vector<std::string> CapturedLog::Lines(std::optional<LogType> type) const
{
    const std::lock_guard lock(m_Mutex);
    std::vector<std::string> lines;
    for (const auto& [lineType, line] : m_Lines) {
        if (!type || lineType == *type)
            lines.push_back(line);
    }
    return lines;
}

int CapturedLog::Count(std::string_view part) const
{
    // Counts lines and not occurrences. It searches a copy, so the mutex isn't held meanwhile.
    return int(std::ranges::count_if(Lines(), [&](const std::string& line) { return line.find(part) != line.npos; }));
}

void CapturedLog::Clear()
{
    const std::lock_guard lock(m_Mutex);
    m_Lines.clear();
}

} // namespace mahjong
