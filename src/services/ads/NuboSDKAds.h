/// The facade's ad side: the consent-gated start of the ad service, and the calls that show ads.
#pragma once

#include "core/Callback.h"

#include <string>
#include <string_view>

namespace mahjong::NuboSDK {

/// A step of the start sequence: asks for consent, and starts the ad service at the answer or after a short wait.
void StartConsentFlow();

bool IsAdsReady();
bool IsBuyNoAds(); ///< The ad service's stored flag.
void SetBuyNoAds(bool value);

/// Before ads are ready, the last of these two calls is remembered and made then.
void ShowBanner(std::string_view placement);
void HideBanner();
bool IsBannerVisible();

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
