/*
 * Gets remote values through the provider's config service and hands them on as a map. A fetch has
 * two steps, fetching and activating, and a reported failure in either gives the caller nullopt.
 * Updates that the service announces by itself go through OnConfigUpdate, which activates them and
 * then names the changed keys. GetData reads whatever is active at that moment.
 */
#include "services/remote/FirebaseRemoteService.h"

#include "providers/Providers.h"
#include "services/util/Logging.h"

namespace mahjong {
namespace {

constexpr std::string_view Tag = "[Remote][Firebase]";
constexpr Seconds MinimumFetchInterval = 1h;

IRemoteConfigService& Service()
{
    return *Providers::Instance().remoteConfig;
}

/// An exception is passed on as the error.
void Activate(const IRemoteConfigService::Completion& onActivated)
{
    // Failure may come as an exception or as the completion's text; callers of this function only
    // have to look at the text, where empty means success.
    try {
        Service().Activate(onActivated);
    } catch (const std::exception& error) {
        onActivated(error.what());
    }
}

void ActivateFetched(const Callback<const std::optional<TextMap>&>& onDone)
{
    Activate([onDone](const std::string& error) {
        // Stays without a value when activation fails or reading the values throws; onDone is
        // called in both cases, so the caller isn't left waiting.
        std::optional<TextMap> values;
        if (error.empty()) {
            LogInfo("{} active success", Tag);
            RunGuarded([&] { values = Service().Values(); });
        } else {
            LogError("{} active failed: {}", Tag, error);
        }
        onDone(values);
    });
}

} // namespace

FirebaseRemoteService::FirebaseRemoteService(Seconds fetchTimeout, Callback<const Keys&> onKeysChanged)
    : m_OnKeysChanged(std::move(onKeysChanged))
{
    // If Configure throws, no listener is registered, and the exception is logged instead of
    // leaving the constructor.
    m_IsInitialized = TryOrLog(LogType::Error, fmt::format("{} init failed: ", Tag), [&] {
        Service().Configure(fetchTimeout, MinimumFetchInterval);
        Service().ListenForUpdates(Bind(this, &FirebaseRemoteService::OnConfigUpdate));
        LogInfo("{} init complete, fetch Timeout: {}s", Tag, fetchTimeout.count());
    });
}

void FirebaseRemoteService::FetchAllConfigsAsync(Callback<const std::optional<TextMap>&> onDone)
{
    LogInfo("{} start fetch", Tag);
    Service().Fetch(0s, [onDone](const std::string& error) {
        if (error.empty()) {
            // Fetched values don't take effect until they are activated, so onDone is passed along
            // and not called yet.
            ActivateFetched(onDone);
            return;
        }
        LogError("{} fetch failed: {}", Tag, error);
        onDone(std::nullopt);
    });
}

NuboConfigValue FirebaseRemoteService::GetData(std::string_view key) const
{
    // A local map, so that the iterator stays valid until the value has been copied out. A key
    // that isn't in it gives a default NuboConfigValue.
    const TextMap values = Service().Values();
    const auto found = values.find(key);
    return found == values.end() ? NuboConfigValue()
                                 : NuboConfigValue{.Source = ValueSource::Remote, .Value = found->second};
}

void FirebaseRemoteService::OnConfigUpdate(const Keys& keys, const std::string& error)
{
    // After a reported error nothing is activated and the listener isn't told.
    if (!error.empty()) {
        LogError("{} Update ConfigValue error: {}", Tag, error);
        return;
    }
    // Captures copies of the keys and the callback and not this, so the completion doesn't depend
    // on the argument or the service still being there.
    Activate([keys, onKeysChanged = m_OnKeysChanged](const std::string& failure) {
        if (!failure.empty()) {
            LogError("{} Active ConfigValue failed:{}", Tag, failure);
            return;
        }
        LogInfo("{} Active ConfigValue success, new value: {}", Tag, keys.size());
        // Called only after activation, so a listener that turns to GetData for these keys reads
        // the new values.
        onKeysChanged(keys);
    });
}

} // namespace mahjong
