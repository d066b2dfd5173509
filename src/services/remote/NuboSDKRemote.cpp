/*
 * Forwards each call to the manager that the facade holds, looking it up anew each time. The typed
 * getters share one path: GetConfigValue finds the value, and the value's own reading turns its
 * text into the type or gives the caller's default.
 */
#include "services/remote/NuboSDKRemote.h"

#include "core/Log.h"
#include "services/NuboFacade.h"

namespace mahjong::NuboSDK {
namespace {

/// Null before `Init`.
Nubo::RemoteConfigManager* Manager()
{
    return NuboFacade::Instance().remoteConfigManager.get();
}

} // namespace

bool IsRemoteReady()
{
    return Manager() && Manager()->IsReady();
}

void FetchAllRemote()
{
    // Without a manager there is only a warning and no outcome is reported. With a manager that is
    // not ready yet, FetchAllAsync reports false.
    if (Manager())
        Manager()->FetchAllAsync();
    else
        Log::Warning("RemoteConfig Not init");
}

std::string GetRemoteString(std::string_view key, std::string_view defaultValue)
{
    return GetConfigValue(key).AsString(defaultValue);
}

int GetRemoteInt(std::string_view key, int defaultValue)
{
    return GetConfigValue(key).AsInt(defaultValue);
}

std::int64_t GetRemoteLong(std::string_view key, std::int64_t defaultValue)
{
    return GetConfigValue(key).AsLong(defaultValue);
}

double GetRemoteDouble(std::string_view key, double defaultValue)
{
    return GetConfigValue(key).AsDouble(defaultValue);
}

float GetRemoteFloat(std::string_view key, float defaultValue)
{
    return GetConfigValue(key).AsFloat(defaultValue);
}

bool GetRemoteBool(std::string_view key, bool defaultValue)
{
    return GetConfigValue(key).AsBool(defaultValue);
}

NuboConfigValue GetConfigValue(std::string_view key)
{
    // The empty value has the source None, so GetRemoteString("title", "Hi") gives "Hi" when there
    // is no manager.
    return Manager() ? Manager()->GetData(key) : NuboConfigValue();
}

NuboConfigValues GetUpdatedConfigValues()
{
    return Manager() ? Manager()->GetAllValues() : NuboConfigValues();
}

} // namespace mahjong::NuboSDK
