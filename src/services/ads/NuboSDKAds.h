/// The facade's ad side: the consent-gated start of the ad service, and the calls that show ads. All of it
/// belongs to the main thread.
#pragma once

#include "core/Callback.h"
#include "core/Math.h"

#include <string>
#include <string_view>

namespace mahjong {
struct AdsInitSpec;
}

namespace mahjong::NuboSDK {

/// A step of the start sequence: asks for consent, and starts the ad service at the answer or after a short wait.
void StartConsentFlow();

/// The same, unless the game asks for consent itself.
void StartAds(bool buyNoAds = false);

/// For a game that does: starts the ad service if the user allows it. Call it once.
void StartAdsWithCustomConsent(bool userAllow, std::string_view consentName, const AdsInitSpec& spec);
void StartAdsWithCustomConsent(bool userAllow, std::string_view consentName, bool buyNoAds);
AdsInitSpec GetDefaultAdsSpec();
void SetHasUserConsent(bool hasUserConsent);

/// The ad revenue, in dollars, that has not been reported yet.
double TchADRev001Value();
double TchADRev02Value();

bool IsAdsReady();
bool IsBuyNoAds();            ///< The ad service's stored flag.
void SetBuyNoAds(bool value); ///< False does not take the ad service out of that state.

/// Before ads are ready, the last of these two calls is remembered and made then.
void ShowBanner(std::string_view placement);
void HideBanner();
bool IsBannerVisible();
Rect GetBannerLayout(); ///< In world space.

void LoadInterstitialAd();
bool IsInterstitialAdReady();

/// With no ad loaded, asks for one and does not call back.
void ShowInterstitialAd(std::string_view placement, Action onDismissed = {});

void LoadRewardAd();
bool IsRewardAdReady();

/// With no ad loaded, asks for one and does not call back.
void ShowRewardAd(std::string_view placement, Action onRewarded = {}, Action onClose = {});

void ShowMaxMediationDebugger();
void ShowMaxCreativeDebugger();

std::string GetCountryCode();
bool IsEea();

} // namespace mahjong::NuboSDK
