/// The contracts between the ad service and a mediation adapter.
#pragma once

#include "core/Math.h"
#include "services/ads/AdEvents.h"

#include <string>
#include <string_view>

namespace mahjong {

/// What the service asks of an adapter, on the main thread.
class IAdManager {
public:
    virtual ~IAdManager() = default;

    virtual bool IsReady() const = 0; ///< The mediation service has started.
    virtual std::string GetMediationName() const = 0;
    virtual std::string GetLogTag() const = 0;
    virtual void SetAppPause(bool paused) = 0;
    virtual void EnableNoAds() = 0; ///< No banner from now on.

    virtual void ShowBanner(std::string_view placement) = 0;
    virtual void HideBanner() = 0;
    virtual bool IsBannerVisible() const = 0;
    virtual Rect GetBannerLayout() const = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial(std::string_view placement) = 0;

    virtual void LoadRewarded() = 0;
    virtual bool IsRewardedReady() const = 0;
    virtual void ShowRewarded(std::string_view placement) = 0;
};

/// For an adapter whose mediation service has debugging screens of its own.
class IMaxDebugger {
public:
    virtual void ShowMediationDebugger() = 0;
    virtual void ShowCreativeDebugger() = 0;

protected:
    ~IMaxDebugger() = default;
};

/// What an adapter reports, from any thread. A full-screen ad that fails to display sends no close.
class IAdEventObserver {
public:
    virtual void OnEventBadsLoad(const BadsLoadEvent& event) = 0;
    virtual void OnEventBadsLoaded(const BadsLoadedEvent& event) = 0;
    virtual void OnEventBadsFailed(const BadsFailedEvent& event) = 0;
    virtual void OnEventBadsImp(const BadsImpEvent& event) = 0;
    virtual void OnEventBadsHide(const BadsHideEvent& event) = 0;
    virtual void OnEventBadsClick(const BadsClickEvent& event) = 0;
    virtual void OnEventBadsPaid(const BadsPaidEvent& event) = 0;

    virtual void OnEventIadsLoad(const IadsLoadEvent& event) = 0;
    virtual void OnEventIadsLoaded(const IadsLoadedEvent& event) = 0;
    virtual void OnEventIadsFailed(const IadsFailedEvent& event) = 0;
    virtual void OnEventIadsImp(const IadsImpEvent& event) = 0;
    virtual void OnEventIadsClick(const IadsClickEvent& event) = 0;
    virtual void OnEventIadsClose(const IadsCloseEvent& event) = 0;
    virtual void OnEventIadsPaid(const IadsPaidEvent& event) = 0;

    virtual void OnEventRadsLoad(const RadsLoadEvent& event) = 0;
    virtual void OnEventRadsLoaded(const RadsLoadedEvent& event) = 0;
    virtual void OnEventRadsFailed(const RadsFailedEvent& event) = 0;
    virtual void OnEventRadsImp(const RadsImpEvent& event) = 0;
    virtual void OnEventRadsClick(const RadsClickEvent& event) = 0;
    virtual void OnEventRadsClose(const RadsCloseEvent& event) = 0;
    virtual void OnEventRadsRewarded(const RadsRewardedEvent& event) = 0;
    virtual void OnEventRadsPaid(const RadsPaidEvent& event) = 0;

protected:
    ~IAdEventObserver() = default;
};

} // namespace mahjong
