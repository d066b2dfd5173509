/// Typed configuration values by key, and the fetches that keep them fresh. Main thread only.
#pragma once

#include "core/Callback.h"
#include "services/remote/FirebaseRemoteService.h"
#include "services/remote/RemoteConfigModel.h"

#include <memory>

namespace mahjong::Nubo {

class RemoteConfigManager final : public TypedConfigGetters, public Tracked {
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
    NuboConfigValue GetData(std::string_view key) const override { return m_Model.GetData(key); }

    /// Empty until it is ready.
    NuboConfigValues GetAllValues() const;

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
