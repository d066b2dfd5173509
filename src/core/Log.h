/// The program's log. It may be written from any thread; where the lines go is up to the sinks.
#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace mahjong {

enum class LogType { Info, Warning, Error, Exception };

std::string_view ToString(LogType type);

namespace Log {

void Write(LogType type, std::string_view message);
void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Exception(const std::exception& exception);

} // namespace Log

/// Receives every line for as long as it lives, on the thread that wrote the line, one line at a time. What a sink
/// itself logs is dropped. Declare it after the members that its function uses, so that it is destroyed first.
class LogSink {
public:
    using Function = std::function<void(LogType, std::string_view)>;

    explicit LogSink(Function function);
    ~LogSink();
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;

private:
    Function m_Function;
};

/// Runs `work`, logging an exception instead of letting it through. False when it threw.
template <class Work>
bool RunGuarded(Work&& work)
{
    try {
        work();
        return true;
    } catch (const std::exception& exception) {
        Log::Exception(exception);
        return false;
    }
}

} // namespace mahjong
