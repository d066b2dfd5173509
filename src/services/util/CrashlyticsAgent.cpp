/*
 * Passes errors and exceptions from the program's log on to the crash reporter, and offers direct
 * calls for the same. Each call to the reporter goes through CallReporter, which does nothing
 * while Firebase is not initialized, so Init has to come after that for collection to be switched
 * on.
 */
#include "services/util/CrashlyticsAgent.h"

#include "core/Log.h"
#include "engine/Time.h"
#include "providers/Providers.h"
#include "services/identity/FirebaseUtil.h"

#include <fmt/format.h>

namespace mahjong::CrashlyticsAgent {
namespace {

template <class Call>
void CallReporter(Call call)
{
    if (IsFirebaseReady())
        RunGuarded([&] { call(*Providers::Instance().crashReporter); });
}

void OnReceivedMessage(LogType type, std::string_view condition)
{
    // Warnings and plain lines end here.
    if (type != LogType::Error && type != LogType::Exception)
        return;
    // An error "no net" becomes "26-03-01 12:00:00 [e] no net" and a line break.
    const std::string text = fmt::format("{} [{}] {}\n", Time::LocalNow().ToString("yy-MM-dd HH:mm:ss"),
                                         type == LogType::Error ? "e" : "ex", condition);
    // An exception goes through LogException and then, below, through Log as well; an error goes
    // through Log alone.
    if (type == LogType::Exception)
        LogException(text);
    Log(text);
}

class LogHook : public Singleton<LogHook> {
    void OnInit() override
    {
        CallReporter([](ICrashReporter& reporter) { reporter.EnableCollection(); });
    }

    LogSink m_Sink{&OnReceivedMessage};
};

} // namespace

void Init()
{
    LogHook::Instance();
}

bool IsFirebaseReady()
{
    return FirebaseUtil::CheckInstance() && FirebaseUtil::Instance().IsFirebaseInitialized();
}

void Log(std::string_view text)
{
    CallReporter([&](ICrashReporter& reporter) { reporter.Log(text); });
}

void LogException(std::string_view text)
{
    CallReporter([&](ICrashReporter& reporter) { reporter.LogException(text); });
}

void LogException(const std::exception& exception)
{
    LogException(exception.what());
}

void SetCustomKey(std::string_view key, std::string_view value)
{
    CallReporter([&](ICrashReporter& reporter) { reporter.SetCustomKey(key, value); });
}

void SetUserId(std::string_view uid)
{
    CallReporter([&](ICrashReporter& reporter) { reporter.SetUserId(uid); });
}

} // namespace mahjong::CrashlyticsAgent
