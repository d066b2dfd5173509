/*
 * Runs one fetch at a time and feeds what arrives into the model, which answers the getters even
 * before the service exists. OnFirebaseReady creates the service and starts the retried first
 * fetch; it has to come before any other fetch, because FetchAllConfigAsync uses the service
 * without a check. Fetched values and announced changes both end in the model's
 * UpdateConfigValues, and fetch outcomes go to the callback given at construction.
 */
#include "services/remote/NuboRemoteConfigManager.h"

#include "platform/Device.h"
#include "providers/Masking.h"
#include "providers/Providers.h"
#include "services/util/Logging.h"
#include "services/util/NuboLog.h"
#include "services/util/Timers.h"

namespace mahjong::Nubo {
namespace {

constexpr std::string_view Tag = "[Remote]";
constexpr int RetryCount = 10;
constexpr Seconds LongestRetryDelay = 64s;

} // namespace

RemoteConfigManager::RemoteConfigManager(ValueMap defaults, Callback<bool> onFetchResult, bool isDebugMode)
    : m_Model(std::move(defaults)), m_OnFetchResult(std::move(onFetchResult)), m_IsDebugMode(isDebugMode)
{
}

void RemoteConfigManager::OnFirebaseReady()
{
    m_Service = std::make_unique<FirebaseRemoteService>(DEFAULT_FETCH_TIMEOUT,
                                                        Bind(this, &RemoteConfigManager::OnRemoteKeysChanged));
    FetchAllAsyncWithRetry(0);
}

void RemoteConfigManager::FetchAllAsyncWithRetry(int retry)
{
    // Counting starts at 0 and the last retry has number 10, so up to eleven attempts are made
    // before false is reported. The failures in between are not reported.
    const Action afterWaiting = Bind(this, [this, retry] {
        if (retry < RetryCount)
            FetchAllAsyncWithRetry(retry + 1);
        else
            m_OnFetchResult(false);
    });
    FetchAllConfigAsync([retry, afterWaiting, onResult = m_OnFetchResult](bool isSuccess) {
        if (isSuccess)
            onResult(true);
        else
            SpawnAfter(MathUtils::DoublingDelay(retry, LongestRetryDelay), afterWaiting);
    });
}

void RemoteConfigManager::FetchAllAsync()
{
    if (IsReady()) {
        FetchAllConfigAsync(m_OnFetchResult);
        return;
    }
    LogWarning("{} RemoteConfig Not init", Tag);
    m_OnFetchResult(false);
}

void RemoteConfigManager::FetchAllConfigAsync(Callback<bool> onDone)
{
    // The second caller gets false at once and does not share the running fetch's result. The flag
    // stays set, as it belongs to the first fetch.
    if (m_IsRunning) {
        LogError("{} Fetch All is on going", Tag);
        onDone(false);
        return;
    }
    const Callback<const std::optional<TextMap>&> finish = Bind(this, [this, onDone](const auto& values) {
        // The flag is cleared and the model updated before the caller hears of it, so the caller
        // can read the new values or start another fetch from its callback.
        m_IsRunning = false;
        if (values)
            m_Model.UpdateConfigValues(*values);
        onDone(values.has_value());
    });
    try {
        if (ThisDevice().IsOnline() || !Providers::Instance().remoteConfig->NeedsNetwork()) {
            // Set before the call: if the answer came during it, setting the flag afterwards would
            // leave it on and block later fetches.
            m_IsRunning = true;
            m_Service->FetchAllConfigsAsync(finish);
            return;
        }
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    // Being offline and a thrown exception both end here, so the caller still gets an answer and
    // the flag is cleared.
    finish(std::nullopt);
}

void RemoteConfigManager::OnRemoteKeysChanged(const FirebaseRemoteService::Keys& keys)
{
    try {
        TextMap changed;
        for (const std::string& key : keys) {
            changed[key] = m_Service->GetStringValue(key);
            // The model is updated only after the loop, so GetStringValue still gives the old
            // value here while `changed` holds the new one.
            if (m_IsDebugMode)
                LogInfo("{} Config[{}] changed: {} -> {}", Tag, key, LoggableRemoteValue(key, GetStringValue(key, "")),
                        LoggableRemoteValue(key, changed[key]));
        }
        m_Model.UpdateConfigValues(changed);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

NuboConfigValues RemoteConfigManager::GetAllValues() const
{
    if (IsReady())
        return m_Model.GetAllCachedValues();
    LogWarning("{} RemoteConfigManager not initialized", Tag);
    return {};
}

} // namespace mahjong::Nubo
