/*
 * Collects lines in memory under one mutex and writes them in batches under another, on the worker
 * for plain lines and on the caller's thread for graver ones.
 */
#include "engine/LogFile.h"

#include <fmt/format.h>

#include <utility>

namespace mahjong {
namespace {

constexpr std::uintmax_t MostLogBytes = 1 << 20;

} // namespace

LogFile::LogFile(std::filesystem::path path) : m_File(std::move(path), MostLogBytes) {}

LogFile::~LogFile()
{
    WriteWaitingLines();
}

void LogFile::Append(DateTime time, LogType type, std::string_view message)
{
    std::unique_lock lock(m_WaitingMutex);
    m_Waiting.push_back({time, type, std::string(message)});
    // WriteWaitingLines locks this mutex itself, and a std::mutex can't be locked twice by one
    // thread.
    lock.unlock();

    if (type != LogType::Info)
        WriteWaitingLines();
}

void LogFile::Update()
{
    std::unique_lock lock(m_WaitingMutex);
    const bool hasLines = !m_Waiting.empty();
    lock.unlock();
    if (hasLines)
        m_Worker.Post([this] { WriteWaitingLines(); });
}

void LogFile::WriteWaitingLines()
{
    const std::lock_guard fileLock(m_FileMutex);
    std::unique_lock lock(m_WaitingMutex);
    // The swap is brief, so threads that append don't wait for the disk.
    const std::vector<Line> lines = std::exchange(m_Waiting, {});
    lock.unlock();

    for (const auto& [time, type, message] : lines)
        m_File.AppendLine(fmt::format("{} {}: {}", time.ToString("yyyy-MM-dd HH:mm:ss.fff"), ToString(type), message));
}

} // namespace mahjong
