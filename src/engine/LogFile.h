/// The program's log on disk. Plain lines are put into shape and written by a thread of its own, so that they cost the
/// caller no system call for the file. Anything graver is written at once, with all that came before it: a crash may
/// follow.
#pragma once

#include "core/DateTime.h"
#include "core/Files.h"
#include "core/Log.h"
#include "engine/Worker.h"

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace mahjong {

class LogFile {
public:
    explicit LogFile(std::filesystem::path path);

    /// Writes what was logged after the workers had stopped.
    ~LogFile();

    /// From any thread.
    void Append(DateTime time, LogType type, std::string_view message);

    /// Once a frame: hands the plain lines to the thread.
    void Update();

private:
    struct Line {
        DateTime time;
        LogType type;
        std::string message;
    };

    void WriteWaitingLines();

    std::mutex m_WaitingMutex;
    std::vector<Line> m_Waiting;
    std::mutex m_FileMutex; ///< Taken before the lines are, which keeps them in order.
    CappedFile m_File;
    Worker m_Worker;
};

} // namespace mahjong
