/// Typed configuration values by key, and the fetches that keep them fresh. Main thread only.
#pragma once

#include "core/Callback.h"
#include "services/remote/FirebaseRemoteService.h"
#include "services/remote/RemoteConfigModel.h"

#include <memory>

namespace mahjong::Nubo {

class RemoteConfigManager : public Tracked {
public:
    static constexpr Seconds DEFAULT_FETCH_TIMEOUT = 15s;

    /// The getters work from here on, with the defaults and what earlier runs have fetched.
    RemoteConfigManager(ValueMap defaults, Callback<bool> onFetchResult, bool isDebugMode);

    /// Starts the first fetch, which reports a failure only after it has been retried ten times.
    void OnFirebaseReady();
    bool IsReady() const { return m_Service != nullptr; }

    /// A single fetch. It fails while another is running.
    void FetchAllAsync();

    void AddDefaultValues(const ValueMap& defaults) { m_Model.UpdateDefaultValues(defaults); }

    std::optional<NuboConfigValue> TryGetRemoteData(std::string_view key) const { return m_Model.TryGetValue(key); }
    NuboConfigValue GetData(std::string_view key) const { return TryGetRemoteData(key).value_or(NuboConfigValue()); }

    /// Empty until it is ready.
    NuboConfigValues GetAllValues() const;

    std::string GetStringValue(std::string_view key, std::string_view fallback) const
    {
        return GetData(key).AsString(fallback);
    }
    int GetIntValue(std::string_view key, int fallback) const { return GetData(key).AsInt(fallback); }
    std::int64_t GetLongValue(std::string_view key, std::int64_t fallback) const
    {
        return GetData(key).AsLong(fallback);
    }
    double GetDoubleValue(std::string_view key, double fallback) const { return GetData(key).AsDouble(fallback); }
    float GetFloatValue(std::string_view key, float fallback) const { return GetData(key).AsFloat(fallback); }
    bool GetBoolValue(std::string_view key, bool fallback) const { return GetData(key).AsBool(fallback); }

private:
    void FetchAllAsyncWithRetry(int retry);
    void FetchAllConfigAsync(Callback<bool> onDone);
    void OnRemoteKeysChanged(const FirebaseRemoteService::Keys& keys);

    RemoteConfigModel m_Model;
    std::unique_ptr<FirebaseRemoteService> m_Service;
    Callback<bool> m_OnFetchResult;
    bool m_IsDebugMode;
    bool m_IsRunning = false; ///< A fetch is under way.
};

} // namespace mahjong::Nubo
