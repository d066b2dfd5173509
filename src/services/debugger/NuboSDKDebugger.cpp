/*
 * Carries the facade's tool calls to the debugger and the console, which are singletons. Calls
 * that add to the debugger, show it or close it go through a helper that fills in the base pages
 * first; the plain getter skips that step. Showing and closing the debugger wait for the services
 * to be ready, but the Android start step opens the tools without asking.
 */
#include "services/debugger/NuboSDKDebugger.h"

#include "core/Log.h"
#include "platform/Device.h"
#include "services/NuboSDK.h"
#include "services/debugger/DebuggerPages.h"
#include "services/util/NuboLog.h"

#include <algorithm>

namespace mahjong::NuboSDK {
namespace {

class BasePages : public Singleton<BasePages> {
    // Takes the registry straight from its own singleton, since `Debugger` would come back to this
    // one while it is still being set up.
    void OnInit() override { InitBaseOptionLayout(NuboDebugger::Instance()); }
};

/// The registry, with the base pages in it.
NuboDebugger& Debugger()
{
    BasePages::Instance();
    return NuboDebugger::Instance();
}

class AndroidSystemPropHelper {
public:
    explicit AndroidSystemPropHelper(std::string appBundleId) : m_AppBundleId(std::move(appBundleId)) {}

    bool IsDebuggerEnabled() const { return IsOn("debug.com.nubo.debugger"); }
    bool IsWatermarkEnabled() const { return IsOn("debug.com.nubo.watermark"); }
    bool IsConsoleEnabled() const { return IsOn("debug.com.nubo.console"); }

private:
    // The property has to hold this app's own bundle id, so turning a tool on for one app leaves
    // it off in the others.
    bool IsOn(std::string_view key) const { return ThisDevice().SystemProperty(key) == m_AppBundleId; }

    std::string m_AppBundleId;
};

} // namespace

NuboDebugger& GetNuboDebugger()
{
    return NuboDebugger::Instance();
}

std::shared_ptr<OptionLayout> AddOption(std::string_view path, GetOptionContentDelegate content, Action onClick)
{
    return Debugger().AddOption(path, std::move(content), std::move(onClick));
}

bool ShowAdStatus()
{
    if (IsServiceReady())
        Debugger().ShowEntry();
    return IsServiceReady();
}

bool ShowDebugger()
{
    if (IsServiceReady())
        Debugger().ShowPage({});
    return IsServiceReady();
}

void CloseDebugger(bool closeAll)
{
    if (!IsServiceReady())
        return;
    if (closeAll) {
        Debugger().CloseAll();
        NuboDebugConsole::Instance().HideConsole();
    } else {
        Debugger().Close();
    }
}

void ShowDebugConsole()
{
    Nubo::Log::SetLogLevel(LogLevel::Max);
    NuboDebugConsole::Instance().ShowConsole();
}

NuboConfigValues GetAllConfigValues()
{
    NuboConfigValues values;
    // The keys come from the defaults, but each value is asked for by its key, so the fallback
    // itself is not what gets listed.
    for (const auto& [key, fallback] : InitConfig().DefaultRemoteData)
        values.emplace_back(key, GetConfigValue(key));
    // A fetched key that is already listed has its value replaced in place, and a new one goes to
    // the end. With defaults a and b, and fetched b and c, the result is a, b, c, where b and c
    // have their fetched values.
    for (const auto& [key, value] : GetUpdatedConfigValues()) {
        if (const auto known = std::ranges::find(values, key, &NuboConfigValues::value_type::first);
            known != values.end())
            known->second = value;
        else
            values.emplace_back(key, value);
    }
    return values;
}

void AndroidApplySystemProps()
{
    const std::string bundleId = AppBundleId();
    // With an empty id, a property that reads as empty would count as a match, so no property is
    // looked up.
    if (bundleId.empty()) {
        Log::Info("[SDK][Debug]--- App Bundle Id is empty, please set it before call <ParseCommandLineArgs>. ---");
        return;
    }
    LogI("#5.1 --- Android StartAndroidDebug Cmd lines---");
    const AndroidSystemPropHelper properties(bundleId);
    if (properties.IsDebuggerEnabled()) {
        Log::Info("[SDK][Debug]--- Show AdStatus");
        Debugger().ShowEntry();
    }
    if (properties.IsWatermarkEnabled())
        Log::Info("[SDK][Debug]--- Show Watermark");
    if (properties.IsConsoleEnabled()) {
        Log::Info("[SDK][Debug]--- Show Console");
        ShowDebugConsole();
    }
}

} // namespace mahjong::NuboSDK
