/// The state behind `NuboSDK`, and its start sequence. For the service layer's own files; the game uses `NuboSDK`.
#pragma once

#include "core/DateTime.h"
#include "foundation/util/Singleton.h"
#include "providers/SignedInUser.h"
#include "services/NuboSDKInitConfig.h"
#include "services/ThreadHandler.h"
#include "services/device/NetworkStatusMonitor.h"
#include "services/remote/NuboRemoteConfigManager.h"
#include "services/remote/NuboSettings.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mahjong {

struct NuboSDKSessionInfo {
    DateTime startTime;       ///< When `Init` was called, in UTC.
    double boostDuration = 0; ///< Seconds from then until the services were ready.
};

class NuboFacade : public Singleton<NuboFacade> {
public:
    /// Every step is guarded: one that fails is logged, and the next one runs.
    void StartWithConfig(NuboSDKInitConfig config, const Callback<bool>& onComplete);

    /// Says so in the log when the second attribution service is off.
    bool CheckAdjustEnabled() const;

    NuboSDKInitConfig initConfig;
    NuboSDKSessionInfo sessionInfo;
    bool isInitialSuccess = false;
    bool isFirebaseReady = false;
    bool isServiceReady = false;

    const std::shared_ptr<ThreadHandler> threadHandler = std::make_shared<ThreadHandler>();
    std::unique_ptr<NetworkStatusMonitor> networkStatusMonitor;
    std::unique_ptr<Nubo::RemoteConfigManager> remoteConfigManager;

    std::optional<SignedInUser> firebaseUser;
    std::optional<NuboServicesConfig> appServicesConfig;
    std::optional<NuboAppVersion> appVersion; ///< Read when it is first asked for.
    std::string adjustToken;
    TextMap adjustEventMap;

private:
    void InitThreadHandler();
    void InitNetworkMonitor();
    void InitServices();
    void InitFirebase();
    void InitRemoteConfig();
    void InitRemoteConfigManager(ValueMap defaults, bool isDebugMode);
    void OnFirebaseDepsCheckResult(bool isSuccess);
    void InternalFetchAllConfigs();
    void OnFetchRemoteComplete(bool isSuccess);
    void OnFirebaseLoginResult(bool isSuccess, const std::optional<SignedInUser>& user);
    void InternalInitAnalyticFlow(const std::string& firebaseId);
    void OnBoostSessionOver();
    void InitAllNuboServices();
    std::optional<NuboServicesConfig> GetRemoteServicesConfig() const;
    void ApplyServices(const NuboServicesConfig& config);
    void InitAdjustEventMap(const NuboServicesConfig& config);

    bool m_FirstFetchSuccess = false;
};

} // namespace mahjong
