/// The outside services that events, user properties and crash reports go to. All may be called from any thread.
#pragma once

#include "core/Callback.h"
#include "core/Seconds.h"
#include "providers/ValueMap.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mahjong {

enum class ConsentType { AdStorage, AnalyticsStorage, AdUserData, AdPersonalization };
enum class ConsentStatus { Granted, Denied };
using ConsentMap = std::map<ConsentType, ConsentStatus>;

/// Where a native library sends its messages: JSON texts of the form {"action": ..., "data": {...}}.
using NativeReceiver = Callback<const std::string&>;

/// The hosted analytics service. Its dependency check also speaks for the remote configuration, crash report, push and
/// sign-in services, which come with it.
class IAnalyticsService {
public:
    /// The status that means the services can be used. Any other says what is wrong.
    static constexpr std::string_view Available = "Available";

    virtual ~IAnalyticsService() = default;

    virtual void CheckDependencies(Callback<const std::string&> onStatus) = 0;

    /// Answers with this installation's id; empty when it can't be had.
    virtual void FetchInstanceId(Callback<const std::string&> onId) = 0;

    /// The parameters are texts and numbers only.
    virtual void LogEvent(std::string_view name, ValueMap parameters) = 0;
    virtual void SetUserProperty(std::string_view key, std::string_view value) = 0;
    virtual void SetUserId(std::string_view uid) = 0;
    virtual void SetConsent(const ConsentMap& consents) = 0;
    virtual void EnableCollection(Seconds sessionTimeout) = 0;
};

/// The publisher's own agent, which stores events and uploads them.
class IAnalyticsAgent {
public:
    struct Options {
        std::string appId;
        std::string deviceInfo;
        std::string bundleId;
        bool isDebug = false;
        std::string baseUrl;
        std::vector<std::string> uploadIpAddress;
        std::string nuboSDKVersion;
    };

    virtual ~IAnalyticsAgent() = default;

    virtual void Init(const Options& options) = 0;
    virtual void SetScreen(std::string_view screenName) = 0;
    virtual void SetAdId(std::string_view id) = 0;
    virtual void SetUserProperty(std::string_view key, std::string_view value) = 0;
    virtual void SetFirebaseId(std::string_view id) = 0;
    virtual void SetAdjustId(std::string_view id) = 0;
    virtual void SetAppsflyerId(std::string_view id) = 0;
    virtual void SetDeviceId(std::string_view deviceId) = 0;
    virtual void SetUid(std::string_view uid) = 0;
    virtual bool IsDebug() = 0;
    virtual bool EnableErrorLog() = 0;
    virtual void SetEnableErrorLog(bool isEnabled) = 0;

    /// `parameters` is a JSON object, or empty.
    virtual void LogEvent(std::string_view eventName, std::string parameters, int priority) = 0;
    virtual void ReportEventSuccessRate() = 0;

    /// Errors arrive there as "logger_error" messages with a "code" and a "msg", on the main thread.
    virtual void InitCallback(NativeReceiver receiver) = 0;

    virtual int GetEventCountTotal() = 0;
    virtual int GetEventCountUploaded() = 0;
    virtual std::string GetAuditSnapshot() = 0; ///< A JSON object.
};

/// The social network's app events.
class ISocialService {
public:
    virtual ~ISocialService() = default;

    virtual void Start(Action onStarted) = 0;
    virtual void ActivateApp(bool collectsAdvertiserId, bool logsAppEventsItself) = 0;
    virtual void LogEvent(std::string_view name, std::optional<double> valueToSum, const ValueMap& data) = 0;
    virtual void LogPurchase(double amount, std::string_view currency, const ValueMap& data) = 0;
};

/// It is called from inside the log, so what it logs itself is lost.
class ICrashReporter {
public:
    virtual ~ICrashReporter() = default;

    virtual void EnableCollection() = 0;
    virtual void Log(std::string_view message) = 0;
    virtual void LogException(std::string_view description) = 0;
    virtual void SetCustomKey(std::string_view key, std::string_view value) = 0;
    virtual void SetUserId(std::string_view uid) = 0;
};

} // namespace mahjong
