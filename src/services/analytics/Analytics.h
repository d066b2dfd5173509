/// The pipeline that every event and user property passes through. It fans them out to the analytics service, the
/// publisher's own agent, the social network and the game's drivers. Events and properties may come from any thread;
/// starting belongs to the main one.
#pragma once

#include "services/analytics/AnalyticsLog.h"
#include "services/analytics/CustomEventDriver.h"
#include "services/analytics/StandardEvents.h"
#include "services/remote/NuboServicesConfig.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace mahjong::Analytics {

inline constexpr EventSetting EventSettingAll = EventSetting::GetFullSetting();

/// Set in test mode. Events are sent whatever it says.
bool EnableDebugAnalytics();
void SetEnableDebugAnalytics(bool isEnabled);

// Starting. Each sink keeps what it is given until its back end is ready.

/// Only the first call counts. Events and properties that come before it are dropped.
void Init(const std::shared_ptr<IAnalyticDelegate>& customEventDelegate);
bool IsInitialized();

void OnFirebaseInitCompleted();
void OnFBInitComplete();

/// Starts the own agent, once.
void InitNuboAnalyticService(std::string_view firebaseId, std::string_view nuboSDKVersion);
void OnNuboAnalyticsInitComplete();

/// Releases the own agent's events if it has started and the backend's uid is known.
void ShouldFlushNuboEvents();

bool IsFirebaseReady();
bool IsNuboAnalyticsReady();

// The game's drivers.

void AddCustomDriver(std::shared_ptr<CustomEventDriver> driver);
void PrepareCustomDrivers();
Routine InitCustomDrives();
void DispatchConsentData(const ConsentData& data);
void TransmitFCMTokenReceived(const std::string& token);

// Events.

void TrackEvent(const TrackingEventPtr& event);

void SetCurrentScreen(std::string_view screenName, std::string_view className);
void LogLevelStart(int level, std::string_view levelName, std::string_view levelType, std::string_view itemId,
                   std::string_view startType, bool isReplay, const ValueMap& extra);
void LogLevelEnd(int level, std::string_view result, std::string_view levelName, std::string_view levelType,
                 std::string_view itemId, int duration, std::optional<int> step, std::optional<int> score,
                 const ValueMap& extra);
void LevelFirstEnd(std::string_view levelType, std::string_view levelName, int level, std::string_view result,
                   int duration, const ValueMap& extra);
void TrackLevelEndSuccessEvent(LevelEndSuccessEvent event);
void LevelUp(int level, std::string_view character, const ValueMap& extra);
void UnlockAchievement(std::string_view achievementID, const ValueMap& extra);

enum class CurrencyCategory { Reward, Igc, Props, Bonus, Behavior };
std::string_view CategoryText(CurrencyCategory category);
void EarnVirtualCurrency(const CurrencyChange& change, const ValueMap& extra);
void SpendVirtualCurrency(const CurrencyChange& change, const ValueMap& extra);

/// Ad revenue in dollars that has added up to one cent, and to twenty.
void Tch001ADRev(double value, std::string_view mediationName);
void Tch02ADRev(double value, std::string_view mediationName);
TchFbModeEnum TchFbMode();
void SetTchFbMode(TchFbModeEnum mode); ///< A value that is not one of the modes is ignored.

/// Adds the country and the kind of network. Without data, nothing is sent.
void LogDevAudit(ValueMap data);

// User properties. The social network gets none.

void SetUserProperty(std::string_view key, std::string_view value);

/// These ignore an empty value.
void SetUid(std::string_view uid);
void SetDeviceId(std::string_view id);
void SetAndroidId(std::string_view id);
void SetIDFV(std::string_view id);
void SetAttStatus(std::string_view status);
void SetNotiPerm(std::string_view status);
void SetUserCreatedTime(std::string_view timestamp);

/// These send an empty value as "not_set".
void SetAdjustDeviceId(std::string_view id);
void SetAppsflyerId(std::string_view id);
void SetGoogleAdId(std::string_view id);
void SetIDFA(std::string_view id);

void SetBLevel(int level);
void SetBPlay(int count);
void SetAnalyticsExperimentGroup(std::string_view group);
void SetSignUpMethod(std::string_view method);
void SetFirstOpenTime(std::string_view timestamp);
void SetNetworkStatus(std::string_view status);

/// Hands the uid straight to the analytics service and the crash reporter, if they are ready.
void SetFirebaseUserId(std::string_view uid);
void ReportNuboEXPGroupId();

/// Asks the own agent for its success rate, at most every two minutes.
void ReportEventSuccessRate();

// Crash reports.

void LogCrashlytics(std::string_view msg, bool isException);
void LogCrashlytics(const std::exception& exception);

} // namespace mahjong::Analytics
