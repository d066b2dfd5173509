/// Starting the service layer, how far that has come, and the facade's own small services.
#pragma once

#include "core/Callback.h"
#include "engine/scene/Routine.h"
#include "providers/SignedInUser.h"
#include "services/NuboSDKInitConfig.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace mahjong {

class IUpdater;
struct ConsentData;
struct NuboServicesConfig;

namespace NuboSDK {

inline constexpr std::string_view MAIN_VERSION = "1.6.2";
inline constexpr std::string_view Version = MAIN_VERSION;
inline constexpr std::string_view LOG_TAG = "[Nubo]";
inline constexpr std::string_view ServicesConfigKey = "nubo_services";

/// Starts the services and reports true before it returns. The rest follows as the outside services answer.
void Init(NuboSDKInitConfig config, Callback<bool> onComplete = {});
void Init(Callback<bool> onComplete);

bool IsInitialSuccess(); ///< `Init` has run.
bool IsFirebaseReady();  ///< The analytics service's dependency check has succeeded.
bool IsServiceReady();   ///< The services configuration is applied and the consent flow is under way.

/// The defaults, before `Init`.
const NuboSDKInitConfig& InitConfig();

/// Null until the start sequence has applied one, and when there is none.
const NuboServicesConfig* AppServicesConfig();

std::optional<SignedInUser> FirebaseUser();

/// Seconds from `Init` until the services were ready; 0 until then.
double BoostDuration();

/// None unless the services configuration enables the second attribution service.
std::optional<std::string> GetAdjustToken();
std::optional<TextMap> GetAdjustEventMap();
std::optional<std::string> GetAdjustEventToken(std::string_view eventName);

/// For the consent flow: passes its record on to the game's analytics drivers.
void OnRefreshConsentResult(const ConsentData& data);

/// Starts the updater, and ticks it every frame until its state is `Kill`.
void RegisterUpdater(std::shared_ptr<IUpdater> updater);

/// From any thread. Before `Init` the action is dropped.
void RunOnMainThread(Action action);

/// Calls back after that much game time, and in the next frame at the earliest.
RoutineHandle Delay(Seconds delay, Action callback);
RoutineHandle StartRoutine(Routine routine);

/// The program's log, with the tag in front.
void LogI(std::string_view message);
void LogW(std::string_view message);
void LogE(std::string_view message);

/// To the crash reporter.
void Report(std::string_view message);
void ReportException(std::string_view message);
void ReportException(const std::exception& exception);

} // namespace NuboSDK
} // namespace mahjong
