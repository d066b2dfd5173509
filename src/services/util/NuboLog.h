/// The service layer's own diagnostics: lines above a threshold go to the program's log and to a file for this run,
/// which is kept for three days. May be written from any thread.
#pragma once

#include "core/Format.h"
#include "foundation/util/Singleton.h"

#include <exception>
#include <string>
#include <string_view>

namespace mahjong {

enum class LogLevel { None, Exception, Error, Warning, Info, Max };

namespace PlatformUtil {
inline constexpr bool IsDebug = false;
inline constexpr bool IsEnableLog = false;
constexpr std::string_view GetPlatformName()
{
    return "Android";
}
} // namespace PlatformUtil

namespace Nubo::Log {

mahjong::LogLevel LogLevel(); ///< `Error`, unless it is set.
void SetLogLevel(mahjong::LogLevel level);
bool LogFile();
void SetLogFile(bool isOn);

/// "[tag]::message", or the message alone for an empty tag. With arguments, the message is a pattern for `Format`.
template <class... Args>
std::string GetLogMessage(std::string_view tag, std::string_view msg, const Args&... args)
{
    std::string text = sizeof...(args) == 0 ? std::string(msg) : Format(msg, args...);
    return tag.empty() ? text : Format("[{0}]::{1}", tag, text);
}

void Write(mahjong::LogLevel level, std::string line);

template <class... Args>
void I(std::string_view tag, std::string_view msg, const Args&... args)
{
    Write(LogLevel::Info, GetLogMessage(tag, msg, args...));
}

template <class... Args>
void W(std::string_view tag, std::string_view msg, const Args&... args)
{
    Write(LogLevel::Warning, GetLogMessage(tag, msg, args...));
}

template <class... Args>
void E(std::string_view tag, std::string_view msg, const Args&... args)
{
    Write(LogLevel::Error, GetLogMessage(tag, msg, args...));
}

void I(std::string_view msg);
void W(std::string_view msg);
void E(std::string_view msg);
void Exception(const std::exception& exception);

} // namespace Nubo::Log

/// The same, with the name of the object's class as the tag.
namespace LogExtension {

void Log(const auto& object, std::string_view format, const auto&... args)
{
    Nubo::Log::I(PlainTypeName(typeid(object)), format, args...);
}

void LogWarning(const auto& object, std::string_view format, const auto&... args)
{
    Nubo::Log::W(PlainTypeName(typeid(object)), format, args...);
}

void LogError(const auto& object, std::string_view format, const auto&... args)
{
    Nubo::Log::E(PlainTypeName(typeid(object)), format, args...);
}

} // namespace LogExtension
} // namespace mahjong
