#include "services/identity/FirebaseUtil.h"

#include "engine/Time.h"
#include "platform/Device.h"
#include "providers/Masking.h"
#include "providers/Providers.h"
#include "services/analytics/Analytics.h"
#include "services/identity/BackendRequests.h"
#include "services/identity/KVTConfig.h"
#include "services/identity/NuboDeviceInfoUploader.h"
#include "services/identity/ServerConst.h"
#include "services/util/CrashlyticsAgent.h"
#include "services/util/Logging.h"
#include "services/util/NuboLog.h"

namespace mahjong {
namespace {

using StringExtensions::ToSecretString;

constexpr Seconds RetryInterval = 10s;
constexpr Seconds RemoteCacheExpiration = 12h;

/// Makes a call to a provider. Should it throw, `onError` hears why in the next frame, as if that were the answer.
template <class Call>
void Ask(Call call, Callback<const std::string&> onError)
{
    try {
        call(Providers::Instance());
    } catch (const std::exception& error) {
        RunOnMainThread([onError, reason = fmt::format("exception: {}", error.what())] { onError(reason); });
    }
}

Routine CallAfterRealTime(Seconds delay, Action action)
{
    co_await WaitReal(delay);
    action();
}

bool HasExpired(std::int64_t issuedAt, int validSeconds)
{
    return issuedAt <= Time::UtcNow().UnixSeconds() - validSeconds;
}

} // namespace

void FirebaseUtil::Init(Callback<bool> onDepsCheckResult, Callback<const std::string&> onGetFirebaseId,
                        Callback<bool> onGetNuboUIDResult, LoginCallback onFirebaseLoginResult)
{
    FirebaseUtil& self = Instance();
    self.m_OnDepsCheckResult = std::move(onDepsCheckResult);
    self.m_OnGetFirebaseId = std::move(onGetFirebaseId);
    self.m_OnGetNuboUIDResult = std::move(onGetNuboUIDResult);
    self.m_OnFirebaseLoginResult = std::move(onFirebaseLoginResult);
    self.m_IsReady = false;

    const Callback<const std::string&> onStatus = Bind(&self, &FirebaseUtil::OnDependencyStatus);
    Ask([&](Providers& providers) { providers.analytics->CheckDependencies(onStatus); }, onStatus);
}

void FirebaseUtil::OnDependencyStatus(const std::string& status)
{
    m_DependencyStatus = status;
    m_IsReady = status == IAnalyticsService::Available;
    m_AreDependenciesAvailable = m_IsReady;
    if (m_IsReady)
        OnFirebaseDepsCheckSuccess();
    else
        Nubo::Log::E(LOG_TAG, "Could not resolve all Firebase dependencies: {0}", status);
    m_OnDepsCheckResult(m_IsReady);
}

void FirebaseUtil::OnFirebaseDepsCheckSuccess()
{
    Nubo::Log::I(LOG_TAG, "Firebase deps check Success");
    for (const auto step :
         {&FirebaseUtil::InitCrashlytics, &FirebaseUtil::FetchRemoteConfig, &FirebaseUtil::InitMessaging,
          &FirebaseUtil::FetchInstanceId, &FirebaseUtil::StartVerifyTokenAndAuthAsync})
        RunGuarded([&] { (this->*step)(); });
}

void FirebaseUtil::InitCrashlytics()
{
    if (const std::string uid = KVTConfig::KVT_UID(); !uid.empty())
        CrashlyticsAgent::SetUserId(uid);
    Providers::Instance().crashReporter->EnableCollection();
}

void FirebaseUtil::FetchRemoteConfig()
{
    OnSetDefaultParams.Raise(m_Defaults);
    const Callback<const std::string&> onFetched = Bind(this, &FirebaseUtil::OnRemoteConfigFetched);
    Ask(
        [&](Providers& providers) {
            providers.remoteConfig->SetDefaults(m_Defaults);
            providers.remoteConfig->Fetch(RemoteCacheExpiration, onFetched);
        },
        onFetched);
}

void FirebaseUtil::OnRemoteConfigFetched(const std::string& error)
{
    if (!error.empty()) {
        Nubo::Log::E(LOG_TAG, "Firebase RemoteConfig Fetch Failure");
        SpawnAfter(RetryInterval, Bind(this, &FirebaseUtil::FetchRemoteConfig));
        return;
    }
    RunGuarded([] { Providers::Instance().remoteConfig->Activate({}); });
    OnFetchRemoteSuccess.Raise();
}

void FirebaseUtil::InitMessaging()
{
    if (m_IsAutoFetchFcmToken)
        StartFetchFcmToken();
    if (!KVTConfig::KVT_UID().empty())
        NuboDeviceInfoUploader::Instance().Upload();
}

void FirebaseUtil::StartFetchFcmToken()
{
    if (std::exchange(m_IsFetchOnce, true))
        return;
    const auto onToken = [](const std::string& token) {
        Nubo::Log::I(LOG_TAG, "--- On FCMToken Received: {0}", ToSecretString(token));
        Analytics::TransmitFCMTokenReceived(token);
    };
    const auto onMessage = [](const std::string& text) { Nubo::Log::I(LOG_TAG, "--- OnMessageReceived: {0}", text); };
    RunGuarded([&] { Providers::Instance().push->Listen(onToken, onMessage); });
    FetchPushToken();
}

void FirebaseUtil::FetchPushToken()
{
    if (!ThisDevice().IsOnline()) {
        Spawn(CallAfterRealTime(RetryInterval, Bind(this, &FirebaseUtil::FetchPushToken)));
        return;
    }
    Log::Info("[Firebase][SDK]--- Start Get FCMToken ---");
    Ask([this](Providers& providers) { providers.push->FetchToken(Bind(this, &FirebaseUtil::OnPushToken)); },
        Bind(this, [this](const std::string& error) { OnPushToken({}, error); }));
}

void FirebaseUtil::OnPushToken(const std::string& token, const std::string& error)
{
    NuboDeviceInfoUploader& uploader = NuboDeviceInfoUploader::Instance();
    if (error.empty() && !token.empty()) {
        KVTConfig::SetFIREBASE_PUSH_TOKEN(token);
        uploader.Upload([] { Nubo::Log::I(LOG_TAG, "--- FCMToken Upload Success!"); });
        return;
    }
    Spawn(CallAfterRealTime(RetryInterval, Bind(this, &FirebaseUtil::FetchPushToken)));
    if (!error.empty()) {
        Nubo::Log::E(LOG_TAG, "--- FCMToken get failed -> EX:{0}", error);
        CrashlyticsAgent::LogException(error);
    } else if (!KVTConfig::FIREBASE_PUSH_TOKEN().empty()) {
        uploader.Upload();
    }
}

void FirebaseUtil::FetchInstanceId()
{
    Ask([this](Providers& providers) { providers.analytics->FetchInstanceId(Bind(this, &FirebaseUtil::OnInstanceId)); },
        Bind(this, [this](const std::string&) { OnInstanceId({}); }));
}

void FirebaseUtil::OnInstanceId(const std::string& id)
{
    KVTConfig::SetFIREBASE_ID(id);
    const std::string known = KVTConfig::FIREBASE_ID();
    if (!id.empty()) {
        LogInfo("[SDK] --- Get FirebaseID: {}", id);
    } else {
        Log::Error("[SDK] --- Fetch FirebaseID failed on start!");
        if (!known.empty())
            LogInfo("[SDK] --- Use Cached FirebaseID: {}", known);
    }
    m_OnGetFirebaseId(known);
}

void FirebaseUtil::StartVerifyTokenAndAuthAsync()
{
    const std::string uid = KVTConfig::KVT_UID();
    if (!uid.empty())
        RunGuarded([this] { m_OnGetNuboUIDResult(true); });

    if (!ServerConst::HasBackend()) {
        if (!ServerConst::BaseUrl().empty())
            Log::Error("backend_url is not used: it must be https, or http to this machine");
        return;
    }
    // A save that was copied without its secrets has a uid, but nothing to renew a token with.
    if (uid.empty() || KVTConfig::KVT_AUTH_TOKEN().empty()) {
        LoginByDeviceId();
        return;
    }
    Nubo::Log::I(LOG_TAG, "Saved UID:{0} : Check token expired...", uid);
    RenewExpiredTokens();
}

void FirebaseUtil::LoginByDeviceId()
{
    Nubo::Log::I(LOG_TAG, "No Saved UID，get uid form backend API...");
    const Callback<bool> onAnswer = Bind(this, [this](bool isSuccess) {
        NuboDeviceInfoUploader::Instance().Upload();
        RunGuarded([&] { m_OnGetNuboUIDResult(isSuccess); });
        if (isSuccess)
            StartLoginWithFirebase();
        else
            Nubo::Log::W(LOG_TAG, "Get UID failed...");
    });
    std::make_shared<AuthUserRequest>()
        ->SetSuccessCallBack([onAnswer] { onAnswer(true); })
        .SetFailCallBack([onAnswer] { onAnswer(false); })
        .Send();
}

void FirebaseUtil::RenewExpiredTokens()
{
    if (HasExpired(KVTConfig::KVT_AUTH_TOKEN_TIME(), KVTConfig::TOKEN_VALID_TIME())) {
        Nubo::Log::I(LOG_TAG, "Nubo Token is expired, call backend API to refresh");
        std::make_shared<RefreshTokenRequest>()->Send();
    }
    if (!HasExpired(KVTConfig::KVT_FIREBASE_TOKEN_TIME(), KVTConfig::FIREBASE_TOKEN_VALID_TIME)) {
        StartLoginWithFirebase();
        return;
    }
    Nubo::Log::I(LOG_TAG, "Firebase Token is expired, call backend API to refresh");
    std::make_shared<RefreshFirebaseTokenRequest>()
        ->SetSuccessCallBack(Bind(this, &FirebaseUtil::StartLoginWithFirebase))
        .Send();
}

void FirebaseUtil::StartLoginWithFirebase()
{
    LoginFirebaseWithToken(Bind(this, &FirebaseUtil::OnFirebaseLoginComplete), KVTConfig::FIREBASE_AUTH_TOKEN());
}

void FirebaseUtil::OnFirebaseLoginComplete(bool isSuccess, const std::optional<SignedInUser>& user)
{
    RunGuarded([&] { m_OnFirebaseLoginResult(isSuccess, user); });
}

void FirebaseUtil::LoginFirebaseWithToken(LoginCallback onLoginResult, std::string authToken, bool autoRetry)
{
    if (const auto user = Providers::Instance().signIn->CurrentUser()) {
        Nubo::Log::I(LOG_TAG, "[Auth] user exists，UserId:{0}", user->UserId);
        onLoginResult(true, user);
        return;
    }
    if (authToken.empty())
        authToken = KVTConfig::FIREBASE_AUTH_TOKEN();
    Nubo::Log::I(LOG_TAG, "[Auth] Firebase Token:{0}", ToSecretString(authToken));

    const Callback<> fail = Bind(this, [this, onLoginResult, authToken, autoRetry] {
        if (!autoRetry) {
            onLoginResult(false, std::nullopt);
            return;
        }
        SpawnAfter(m_RetryDelayTime,
                   Bind(this, [this, onLoginResult, authToken] { LoginFirebaseWithToken(onLoginResult, authToken); }));
    });
    if (authToken.empty() || !ThisDevice().IsOnline()) {
        fail();
        if (autoRetry)
            m_RetryDelayTime = std::min(m_RetryDelayTime + LOGIN_RETRY_INTERVAL, LOGIN_RETRY_MAX_TIME);
        return;
    }

    const Callback<const std::string&> onDone = Bind(this, [this, onLoginResult, fail](const std::string& error) {
        if (!error.empty()) {
            Nubo::Log::E(LOG_TAG, "[Auth] SignInWithCustomTokenAsync encountered an error: {0}", error);
            fail();
            return;
        }
        const auto user = Providers::Instance().signIn->CurrentUser();
        onLoginResult(user.has_value(), user);
        m_RetryDelayTime = LOGIN_RETRY_INTERVAL;
        Analytics::SetSignUpMethod("google");
    });
    Ask([&](Providers& providers) { providers.signIn->SignIn(authToken, onDone); }, onDone);
}

} // namespace mahjong
