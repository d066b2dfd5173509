/// The publisher's own analytics agent: starts it, passes things on while it is ready, and turns its error reports into
/// "dev_audit" events. Once started, it takes events and properties from any thread. The agent's failures are logged.
#pragma once

#include "core/Callback.h"
#include "core/DateTime.h"
#include "foundation/util/Singleton.h"
#include "services/analytics/TrackingEvent.h"

#include <atomic>
#include <string>
#include <string_view>

namespace mahjong {

class IAnalyticsAgent;

/// The codes in the agent's error reports.
enum class AnalyticsCode {
    VANTOR_INTERNAL_ERROR = -1,
    DELETE_EXPIRED = 12,
    UPLOAD_FAIL = 14,
    NETWORK_LOST = 22,
    CRONET_INIT_FAIL = 26,
    CRONET_INIT_EXCEPTION = 27,
    ERROR_API = 101,
    ERROR_RESPONSE = 102,
    ERROR_CACHE_CONTROL = 103,
    ERROR_DELETE_EXPIRED = 104,
    ERROR_LOAD_MARK = 105,
    ERROR_DNS = 106,
    ERROR_ZIP = 107,
    ERROR_DNS_CACHE = 108,
    CRONET_INTERCEPTOR = 109,
    ERROR_SESSION_START_ERROR = 110,
    EVENT_LOOKUP = 1003,
    EVENT_SESSION_ACTIVE = 1004,
};

class NuboAnalytics : public Singleton<NuboAnalytics> {
public:
    static constexpr std::string_view Version = "1.13.1";
    static constexpr int EventPriorityDefault = int(EventPriority::Default);

    /// When the agent fails to start, this never becomes ready and `onInitComplete` is not called.
    void Init(std::string_view appId, std::string_view deviceInfo, std::string_view firebaseId,
              std::string_view nuboSDKVersion, Action onInitComplete, bool isDebug);

    bool IsReady() const { return m_IsReady; }
    const std::string& ExperimentGroupId() const { return m_ExperimentGroupId; }

    /// Runs `action` now, or as soon as the agent has started. Main thread only.
    void WhenReady(Action action);

    void LogEvent(std::string_view name, const ValueMap& data, EventPriority priority);

    /// Before the agent is ready, these only warn.
    void SetUserProperty(std::string_view key, std::string_view value);
    void SetScreen(std::string_view screenName);
    void SetAdId(std::string_view id);
    void SetAdjustId(std::string_view id);
    void SetAppsflyerId(std::string_view id);
    void SetDeviceId(std::string_view id);
    void SetUid(std::string_view uid);
    void SetAndroidId(std::string_view id);
    void SetIDFV(std::string_view id);
    void SetIDFA(std::string_view id); ///< Only remembered.

    /// What `SetIDFA` has remembered.
    const TextMap& CachedUserProperties() const { return m_CachedUserProperties; }

    void ReportEventSuccessRate();

private:
    bool CheckReady(std::string_view operation, std::string_view value) const;
    void Pass(std::string_view operation, void (IAnalyticsAgent::*set)(std::string_view), std::string_view value);

    void OnSDKCallback(const std::string& raw);
    void ReportWithCodeAndInfo(AnalyticsCode code, std::string_view info);
    bool AreUploadsFailing() const;
    void ReportAnalyticsAudit();
    void ReportDevAuditEvent(AnalyticsCode code, std::string_view errorInfo, std::string_view category = {},
                             const ValueMap& extra = {}) const;

    std::atomic<bool> m_IsReady = false;
    Multicast<> m_OnReady;
    TextMap m_CachedUserProperties;
    std::string m_ExperimentGroupId;
    DateTime m_LastAuditTime; ///< UTC.
    int m_UploadFailureReports = 0;
    int m_RuntimeErrorReports = 0;
};

} // namespace mahjong
