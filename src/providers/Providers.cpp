/*
 * Fills every provider slot with its local implementation, so a port or a test only has to
 * overwrite the members it replaces. The services that record what they are told share one journal
 * in the "analytics" folder, which lives as long as one of them holds it.
 */
#include "providers/Providers.h"

#include "engine/Worker.h"
#include "platform/Folders.h"
#include "platform/Settings.h"
#include "providers/local/Journal.h"
#include "providers/local/LocalProviders.h"

namespace mahjong {

Providers::Providers()
{
    const auto journal = std::make_shared<Journal>(AppFolders().state / "analytics");
    analytics = MakeLocalAnalyticsService(journal);
    analyticsAgent = MakeLocalAnalyticsAgent(journal);
    social = MakeLocalSocialService(journal);
    crashReporter = MakeLocalCrashReporter(journal);
    attribution = MakeLocalAttributionService(journal);
    remoteConfig = MakeLocalRemoteConfig(AppSettings().GetString("remote_config"));
    consent = MakeLocalConsentAgent(askForConsent);
    signIn = MakeLocalSignIn();
    push = MakeLocalPushService();
    deviceInfo = MakeLocalDeviceInfo();
    connectivity = MakeLocalConnectivityWatcher();
    notifications = MakeLocalNotificationCentre();
    vibration = MakeLocalVibration();
    pages = MakeLocalPageViewer();
    review = MakeLocalReviewService();

    // Mediation and header bidder get the same worker, so the callbacks both send off the main
    // thread arrive on one thread, one source not running beside the other.
    const auto adThread = std::make_shared<Worker>();
    mediation = MakeLocalMediation(adThread);
    headerBidder = MakeLocalHeaderBidder(adThread);
    listingBidder = MakeLocalListingBidder();
    adNetwork = MakeLocalAdNetworkOptions();
}

} // namespace mahjong
