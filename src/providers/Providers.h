/// Which implementation stands behind each outside service. The constructor is the one place that chooses; a port or a
/// test replaces members before the service layer starts.
///
/// Unless an interface says otherwise, it is called on the main thread, fails by throwing, and answers on the main
/// thread in a later frame, or never.
#pragma once

#include "foundation/util/Singleton.h"
#include "providers/AccountProviders.h"
#include "providers/AdProviders.h"
#include "providers/AnalyticsProviders.h"
#include "providers/AttributionProvider.h"
#include "providers/ConsentProvider.h"
#include "providers/DeviceProviders.h"
#include "providers/RemoteConfigProvider.h"

#include <memory>

namespace mahjong {

class Providers : public Singleton<Providers> {
public:
    Providers();

    std::shared_ptr<IAnalyticsService> analytics;
    std::shared_ptr<IAnalyticsAgent> analyticsAgent;
    std::shared_ptr<ISocialService> social;
    std::shared_ptr<ICrashReporter> crashReporter;
    std::shared_ptr<IAttributionService> attribution;
    std::shared_ptr<IRemoteConfigService> remoteConfig;
    std::shared_ptr<IConsentAgent> consent;
    std::shared_ptr<ISignInService> signIn;
    std::shared_ptr<IPushService> push;
    std::shared_ptr<IDeviceInfo> deviceInfo;
    std::shared_ptr<IConnectivityWatcher> connectivity;
    std::shared_ptr<INotificationCentre> notifications;
    std::shared_ptr<IVibrationLib> vibration;
    std::shared_ptr<IPageViewer> pages;
    std::shared_ptr<IReviewService> review;
    std::shared_ptr<IMediationService> mediation;
    std::shared_ptr<IHeaderBidder> headerBidder;
    std::shared_ptr<IListingBidder> listingBidder;
    std::shared_ptr<IAdNetworkOptions> adNetwork;

    /// How the local consent agent asks the player. The dialog belongs to the game, so the application sets this.
    ConsentQuestion askForConsent;
};

} // namespace mahjong
