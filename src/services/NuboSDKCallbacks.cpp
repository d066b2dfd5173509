/*
 * Keeps one subscriber list for each event and hands it out by reference, so the code that calls
 * `Add` and the code that calls `Raise` meet on the same object. The lists live together in `Hub`,
 * which is local to this source, so the accessors are the only way to reach them. A new event
 * needs a member in `Hub`, an accessor that returns it and a declaration in the header.
 */
#include "services/NuboSDKCallbacks.h"

#include "foundation/util/Singleton.h"

namespace mahjong::NuboSDK::Callbacks {
namespace {

struct Hub : Singleton<Hub> {
    // Raised from both the pause and the focus hook of the scene, so the same value can come twice
    // in a row: true for lost focus, then true for the pause.
    Multicast<bool> onAppPaused;
    Multicast<> onAppQuit;
    Multicast<int> onConsentResult;
    Multicast<> onAdsInitComplete;
    // The id arrives by reference; a subscriber that needs it after its callback returns must copy
    // it.
    Multicast<const std::string&> onBannerADStartLoad;
    Multicast<> onBannerADLoaded;
    Multicast<const std::string&> onInterstitialADStartLoad;
    Multicast<> onInterstitialADLoaded;
    Multicast<> onInterstitialADFailed;
    Multicast<> onInterstitialADClosed;
    Multicast<const std::string&> onRewardedADStartLoad;
    Multicast<> onRewardedADLoaded;
    Multicast<> onRewardADClosed;
    Multicast<> onRewardADFailed;
    Multicast<bool> onRemoteFetchComplete;
    Multicast<bool> onFirebaseReady;
    Multicast<> onNuboServiceReady;
    Multicast<bool> onUserAuthResult;
    // The optional can be empty, so test it before reading the user.
    Multicast<bool, const std::optional<SignedInUser>&> onFirebaseUserAuthResult;
    Multicast<bool> onDebuggerDisplayed;
};

} // namespace

// Must return a reference, as must the accessors below: `Add` on a copy would leave the list in
// `Hub` unchanged.
Multicast<bool>& App::OnAppPaused()
{
    return Hub::Instance().onAppPaused;
}

Multicast<>& App::OnAppQuit()
{
    return Hub::Instance().onAppQuit;
}

Multicast<int>& ConsentFlow::OnConsentResult()
{
    return Hub::Instance().onConsentResult;
}

Multicast<>& Ads::OnAdsInitComplete()
{
    return Hub::Instance().onAdsInitComplete;
}

Multicast<const std::string&>& Ads::OnBannerADStartLoad()
{
    return Hub::Instance().onBannerADStartLoad;
}

Multicast<>& Ads::OnBannerADLoaded()
{
    return Hub::Instance().onBannerADLoaded;
}

Multicast<const std::string&>& Ads::OnInterstitialADStartLoad()
{
    return Hub::Instance().onInterstitialADStartLoad;
}

Multicast<>& Ads::OnInterstitialADLoaded()
{
    return Hub::Instance().onInterstitialADLoaded;
}

Multicast<>& Ads::OnInterstitialADFailed()
{
    return Hub::Instance().onInterstitialADFailed;
}

Multicast<>& Ads::OnInterstitialADClosed()
{
    return Hub::Instance().onInterstitialADClosed;
}

Multicast<const std::string&>& Ads::OnRewardedADStartLoad()
{
    return Hub::Instance().onRewardedADStartLoad;
}

Multicast<>& Ads::OnRewardedADLoaded()
{
    return Hub::Instance().onRewardedADLoaded;
}

Multicast<>& Ads::OnRewardADClosed()
{
    return Hub::Instance().onRewardADClosed;
}

Multicast<>& Ads::OnRewardADFailed()
{
    return Hub::Instance().onRewardADFailed;
}

Multicast<bool>& Remote::OnRemoteFetchComplete()
{
    return Hub::Instance().onRemoteFetchComplete;
}

Multicast<bool>& SDK::OnFirebaseReady()
{
    return Hub::Instance().onFirebaseReady;
}

Multicast<>& SDK::OnNuboServiceReady()
{
    return Hub::Instance().onNuboServiceReady;
}

Multicast<bool>& SDK::OnUserAuthResult()
{
    return Hub::Instance().onUserAuthResult;
}

Multicast<bool, const std::optional<SignedInUser>&>& SDK::OnFirebaseUserAuthResult()
{
    return Hub::Instance().onFirebaseUserAuthResult;
}

Multicast<bool>& SDK::OnDebuggerDisplayed()
{
    return Hub::Instance().onDebuggerDisplayed;
}

} // namespace mahjong::NuboSDK::Callbacks
