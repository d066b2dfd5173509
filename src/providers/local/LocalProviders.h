/// The implementations that ship. They do each outside service's job on this machine, and contact nobody that the
/// settings don't name.
#pragma once

#include "engine/Engine.h"
#include "providers/AccountProviders.h"
#include "providers/AdProviders.h"
#include "providers/AnalyticsProviders.h"
#include "providers/AttributionProvider.h"
#include "providers/ConsentProvider.h"
#include "providers/DeviceProviders.h"
#include "providers/RemoteConfigProvider.h"

#include <memory>
#include <string>
#include <string_view>

namespace mahjong {

class Journal;
class Worker;

/// These write what they are told to "service", "agent", "social", "crashes" and "attribution" in the journal.
std::shared_ptr<IAnalyticsService> MakeLocalAnalyticsService(std::shared_ptr<Journal> journal);
std::shared_ptr<IAnalyticsAgent> MakeLocalAnalyticsAgent(std::shared_ptr<Journal> journal);
std::shared_ptr<ISocialService> MakeLocalSocialService(std::shared_ptr<Journal> journal);
std::shared_ptr<ICrashReporter> MakeLocalCrashReporter(std::shared_ptr<Journal> journal);
std::shared_ptr<IAttributionService> MakeLocalAttributionService(std::shared_ptr<Journal> journal);

/// `source` is a web address or a file that holds a JSON object; a file is watched for changes. An empty one has no
/// values, and neither has an unsafe address: these values choose the pages that the game opens.
std::shared_ptr<IRemoteConfigService> MakeLocalRemoteConfig(std::string source);

/// Asks once, in the regions whose law wants it. `question` must outlive the agent, and may be set later.
std::shared_ptr<IConsentAgent> MakeLocalConsentAgent(const ConsentQuestion& question);

std::shared_ptr<ISignInService> MakeLocalSignIn();
std::shared_ptr<IPushService> MakeLocalPushService();
std::shared_ptr<IDeviceInfo> MakeLocalDeviceInfo();
std::shared_ptr<IConnectivityWatcher> MakeLocalConnectivityWatcher();
std::shared_ptr<INotificationCentre> MakeLocalNotificationCentre();
std::shared_ptr<IVibrationLib> MakeLocalVibration();
std::shared_ptr<IPageViewer> MakeLocalPageViewer();
std::shared_ptr<IReviewService> MakeLocalReviewService();

/// Every request is filled with a sample ad, online or not.
std::shared_ptr<IMediationService> MakeLocalMediation(std::shared_ptr<Worker> callbackThread);
std::shared_ptr<IHeaderBidder> MakeLocalHeaderBidder(std::shared_ptr<Worker> callbackThread);
std::shared_ptr<IListingBidder> MakeLocalListingBidder();
std::shared_ptr<IAdNetworkOptions> MakeLocalAdNetworkOptions();

/// Calls back in the next frame, as a real service would at the earliest.
template <class... Args, class... Values>
void AnswerLater(Callback<Args...> callback, Values... values)
{
    RunOnMainThread([callback, values...] { callback(values...); });
}

/// 32 random hexadecimal digits.
std::string NewLocalId();

/// The id stored under that key, made when it is first asked for.
std::string LastingLocalId(std::string_view key);

} // namespace mahjong
