/// The chain that follows the analytics service's dependency check: crash reports, a first remote fetch, the push
/// token, the installation's id, and the backend login or token renewal with the sign-in after it.
#pragma once

#include "core/Callback.h"
#include "core/Seconds.h"
#include "foundation/util/Singleton.h"
#include "providers/SignedInUser.h"
#include "providers/ValueMap.h"

#include <atomic>
#include <optional>
#include <string>
#include <string_view>

namespace mahjong {

class FirebaseUtil : public Singleton<FirebaseUtil> {
public:
    static constexpr std::string_view LOG_TAG = "Firebase";
    static constexpr Seconds LOGIN_RETRY_INTERVAL = 10s;
    static constexpr Seconds LOGIN_RETRY_MAX_TIME = 60s;

    using LoginCallback = Callback<bool, const std::optional<SignedInUser>&>;

    /// After a failed check nothing else happens. The id, which may be empty, comes in a later frame than the check.
    static void Init(Callback<bool> onDepsCheckResult, Callback<const std::string&> onGetFirebaseId,
                     Callback<bool> onGetNuboUIDResult, LoginCallback onFirebaseLoginResult);

    /// The last dependency check succeeded. May be asked from any thread.
    bool IsFirebaseInitialized() const { return m_AreDependenciesAvailable; }
    /// What the last check answered; empty before the first.
    const std::string& DependencyStatus() const { return m_DependencyStatus; }

    bool IsReady() const { return m_IsReady && IsFirebaseInitialized(); }

    void SetAutoFetchFcmToken(bool isAutomatic) { m_IsAutoFetchFcmToken = isAutomatic; }

    /// Fetches the push token, until there is one. Only the first call counts.
    void StartFetchFcmToken();

    /// An empty token means the stored one. With `autoRetry` it never reports a failure.
    void LoginFirebaseWithToken(LoginCallback onLoginResult, std::string authToken = {}, bool autoRetry = true);

    /// Subscribers may add to the defaults that the remote-configuration service is given.
    Multicast<ValueMap&> OnSetDefaultParams;
    Multicast<> OnFetchRemoteSuccess;

private:
    void OnDependencyStatus(const std::string& status);
    void OnFirebaseDepsCheckSuccess();
    void InitCrashlytics();
    void FetchRemoteConfig();
    void OnRemoteConfigFetched(const std::string& error);
    void InitMessaging();
    void FetchPushToken();
    void OnPushToken(const std::string& token, const std::string& error);
    void FetchInstanceId();
    void OnInstanceId(const std::string& id);
    void StartVerifyTokenAndAuthAsync();
    void LoginByDeviceId();
    void RenewExpiredTokens();
    void StartLoginWithFirebase();
    void OnFirebaseLoginComplete(bool isSuccess, const std::optional<SignedInUser>& user);

    Callback<bool> m_OnDepsCheckResult;
    Callback<const std::string&> m_OnGetFirebaseId;
    Callback<bool> m_OnGetNuboUIDResult;
    LoginCallback m_OnFirebaseLoginResult;

    std::string m_DependencyStatus;
    std::atomic<bool> m_AreDependenciesAvailable = false;
    bool m_IsReady = false;
    bool m_IsAutoFetchFcmToken = true;
    bool m_IsFetchOnce = false;
    ValueMap m_Defaults;
    Seconds m_RetryDelayTime = LOGIN_RETRY_INTERVAL; ///< Before the next attempt to sign in.
};

} // namespace mahjong
