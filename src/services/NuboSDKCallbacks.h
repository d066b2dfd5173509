/// The hub of the service layer's events, all raised on the main thread. Subscribe before `NuboSDK::Init`:
/// `NuboSDK::Callbacks::SDK::OnFirebaseReady().Add(Bind(this, &GameManager::OnFirebaseReady))`.
#pragma once

#include "core/Callback.h"
#include "providers/SignedInUser.h"

#include <optional>
#include <string>

namespace mahjong::NuboSDK::Callbacks {

namespace App {
Multicast<bool>& OnAppPaused(); ///< True on pause and again on loss of focus; false on resume and on regaining it.
Multicast<>& OnAppQuit();
} // namespace App

namespace ConsentFlow {
Multicast<int>& OnConsentResult(); ///< One of `NuboConsent::StatusCode`.
} // namespace ConsentFlow

/// The texts are ad unit ids.
namespace Ads {
Multicast<>& OnAdsInitComplete();
Multicast<const std::string&>& OnBannerADStartLoad();
Multicast<>& OnBannerADLoaded();
Multicast<const std::string&>& OnInterstitialADStartLoad();
Multicast<>& OnInterstitialADLoaded();
Multicast<>& OnInterstitialADFailed();
Multicast<>& OnInterstitialADClosed();
Multicast<const std::string&>& OnRewardedADStartLoad();
Multicast<>& OnRewardedADLoaded();
Multicast<>& OnRewardADClosed();
Multicast<>& OnRewardADFailed();
} // namespace Ads

namespace Remote {
Multicast<bool>& OnRemoteFetchComplete(); ///< After every fetch, with its success.
} // namespace Remote

namespace SDK {
Multicast<bool>& OnFirebaseReady(); ///< Always with true.
Multicast<>& OnNuboServiceReady();
Multicast<bool>& OnUserAuthResult();
Multicast<bool, const std::optional<SignedInUser>&>& OnFirebaseUserAuthResult();
Multicast<bool>& OnDebuggerDisplayed();
} // namespace SDK

} // namespace mahjong::NuboSDK::Callbacks
