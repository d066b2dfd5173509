/*
 * Drops lines beyond a threshold, writes the rest to the program's log and, while file output is
 * on, to a file as well. The threshold and the switch are atomics in a singleton, read on the
 * caller's thread. The file belongs to a worker, to which lines are posted, so callers do not wait
 * for the disk. The singleton's set-up posts the removal of old files to the same worker.
 */
#include "services/util/NuboLog.h"

#include "core/Files.h"
#include "core/Log.h"
#include "engine/Time.h"
#include "engine/Worker.h"
#include "foundation/util/Singleton.h"
#include "platform/Folders.h"

#include <fmt/format.h>

#include <atomic>
#include <optional>

namespace mahjong {
namespace {

constexpr int DaysKept = 3;
constexpr std::uintmax_t MostFileBytes = 1 << 20;
constexpr std::string_view NamePattern = "yyyyMMdd'T'HHmmss";

/// The earliest date for a name that is not of the pattern.
DateTime TimeInName(std::string_view name)
{
    name = name.substr(0, name.find('.'));
    // The literal's size counts its closing null, so 15 characters are asked for, which also keeps
    // the pieces below in range. "20260301T120000.log" passes and is read as "2026-03-01
    // 12:00:00".
    if (name.size() != std::size("yyyyMMddTHHmmss") - 1 || name[8] != 'T')
        return DateTime::Min();
    const std::string text = fmt::format("{}-{}-{} {}:{}:{}", name.substr(0, 4), name.substr(4, 2), name.substr(6, 2),
                                         name.substr(9, 2), name.substr(11, 2), name.substr(13, 2));
    return DateTime::Parse(text).value_or(DateTime::Min());
}

class Logger : public Singleton<Logger> {
public:
    std::atomic<LogLevel> level = PlatformUtil::IsDebug ? LogLevel::Max : LogLevel::Error;
    std::atomic<bool> usesFile = true;

    void AppendToFile(std::string line)
    {
        // The time is taken on the caller's thread, so the file is named after its first line's
        // call and not after the moment the worker gets to it.
        m_Worker.Post([this, line = std::move(line), now = Time::LocalNow()] {
            if (!m_File)
                m_File.emplace(m_Folder / (now.ToString(NamePattern) + ".log"), MostFileBytes);
            m_File->AppendLine(line);
        });
    }

private:
    void OnInit() override
    {
        m_Worker.Post([this, now = Time::LocalNow()] { DeleteFilesUpTo(now.AddDays(-DaysKept)); });
    }

    void DeleteFilesUpTo(DateTime limit) const
    {
        try {
            if (!std::filesystem::exists(m_Folder))
                return;
            for (const auto& entry : std::filesystem::directory_iterator(m_Folder)) {
                // A name that is not of the pattern counts as the earliest date, so such a file is
                // removed too, whatever its age.
                if (entry.is_regular_file() && TimeInName(entry.path().filename().string()) <= limit)
                    std::filesystem::remove(entry.path());
            }
        } catch (const std::filesystem::filesystem_error&) {
            Log::Error("删除过期日志文件失败");
        }
    }

    const std::filesystem::path m_Folder = AppFolders().state / "Log";
    std::optional<CappedFile> m_File; ///< The worker's alone.
    // Declared last and so destroyed first, while the folder and the file that its tasks use still
    // exist.
    Worker m_Worker;
};

LogType TypeOf(LogLevel level)
{
    switch (level) {
    case LogLevel::Exception:
        return LogType::Exception;
    case LogLevel::Error:
        return LogType::Error;
    case LogLevel::Warning:
        return LogType::Warning;
    default:
        return LogType::Info;
    }
}

} // namespace

LogLevel Nubo::Log::LogLevel()
{
    return Logger::Instance().level;
}

void Nubo::Log::SetLogLevel(mahjong::LogLevel level)
{
    Logger::Instance().level = level;
}

bool Nubo::Log::LogFile()
{
    return Logger::Instance().usesFile;
}

void Nubo::Log::SetLogFile(bool isOn)
{
    Logger::Instance().usesFile = isOn;
}

void Nubo::Log::Write(mahjong::LogLevel level, std::string line)
{
    // The enum runs from None to Max, so a threshold of Error lets Exception and Error pass and
    // stops Warning. None stops exceptions too.
    if (LogLevel() < level)
        return;
    // Comes before the file, because posting to the worker moves the line away.
    mahjong::Log::Write(TypeOf(level), line);
    if (LogFile())
        Logger::Instance().AppendToFile(std::move(line));
}

void Nubo::Log::I(std::string_view msg)
{
    I({}, msg);
}

void Nubo::Log::W(std::string_view msg)
{
    W({}, msg);
}

void Nubo::Log::E(std::string_view msg)
{
    E({}, msg);
}

void Nubo::Log::Exception(const std::exception& exception)
{
    Write(LogLevel::Exception, exception.what());
}

} // namespace mahjong
