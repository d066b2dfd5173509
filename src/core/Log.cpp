/*
 * Passes each line to the registered sinks on the calling thread. The list holds pointers into
 * living LogSink objects, and one mutex guards both the list and the calls.
 */
#include "core/Log.h"

#include <mutex>
#include <vector>

namespace mahjong {
namespace {

std::mutex sinksMutex;
std::vector<const LogSink::Function*> sinks;
thread_local bool isInsideSink = false;

} // namespace

std::string_view ToString(LogType type)
{
    constexpr std::string_view Names[] = {"Info", "Warning", "Error", "Exception"};
    return Names[int(type)];
}

void Log::Write(LogType type, std::string_view message)
{
    // Must come before the lock: a sink that logs, or RunGuarded reporting a sink's exception,
    // re-enters here on the same thread, and std::mutex can't be locked twice.
    if (isInsideSink)
        return;
    const std::lock_guard lock(sinksMutex);
    isInsideSink = true;
    for (const LogSink::Function* sink : sinks)
        RunGuarded([&] { (*sink)(type, message); });
    isInsideSink = false;
}

void Log::Info(std::string_view message)
{
    Write(LogType::Info, message);
}

void Log::Warning(std::string_view message)
{
    Write(LogType::Warning, message);
}

void Log::Error(std::string_view message)
{
    Write(LogType::Error, message);
}

void Log::Exception(const std::exception& exception)
{
    Write(LogType::Exception, exception.what());
}

LogSink::LogSink(Function function) : m_Function(std::move(function))
{
    const std::lock_guard lock(sinksMutex);
    sinks.push_back(&m_Function);
}

LogSink::~LogSink()
{
    // Waits out a write in progress, so m_Function isn't destroyed while it runs.
    const std::lock_guard lock(sinksMutex);
    std::erase(sinks, &m_Function);
}

} // namespace mahjong
