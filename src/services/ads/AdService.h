/// Stands between the facade and the mediation adapter. It passes requests down; it reports the adapter's notifications
/// to analytics on the thread that they come on, and hands them to subscribers on the main one.
///
/// Only the notifications may come from another thread. Without an adapter, requests do nothing.
#pragma once

#include "core/Callback.h"
#include "foundation/util/Singleton.h"
#include "services/ads/AdContracts.h"
#include "services/ads/AdsModel.h"

#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace mahjong {

class AdService final : public Singleton<AdService>, public IAdEventObserver {
public:
    /// `blockedEvents` are forwarded like any other, but not reported. The adapter may be null.
    void StartService(std::shared_ptr<IAdManager> adManager, std::set<std::string> blockedEvents);
    bool IsReady() const;
    std::string GetMediationLogTag() const;
    void SetAppPause(bool isPaused);

    AdsModel& Model() const { return *m_Model; }
    bool IsBuyNoAds() const { return m_Model->BuyNoAds(); }
    void EnableNoAds(); ///< For good.

    void ShowBanner(std::string_view placement);
    void HideBanner();
    bool IsBannerVisible() const;
    Rect GetBannerLayout() const;

    /// Each handler runs at most once, on the main thread. The close handler also runs when the ad fails to display,
    /// and a reward may come after the close.
    void ShowInterstitial(std::string_view placement, Action onCloseHandler);
    void ShowRewarded(std::string_view placement, Action onRewardedHandler, Action onCloseHandler);
    void LoadInterstitial();
    void LoadRewarded();
    bool IsInterstitialReady() const;
    bool IsRewardedReady() const;

    void ShowMaxMediationDebugger();
    void ShowMaxCreativeDebugger();

    /// Add to a revenue sum as a paid ad does. Testers call them too.
    void SetTch001Revenue(double value);
    void SetTch02Revenue(double value);

    Multicast<const BadsLoadEvent&> OnBadsLoad;
    Multicast<const BadsLoadedEvent&> OnBadsLoaded;
    Multicast<const BadsFailedEvent&> OnBadsFailed;
    Multicast<const BadsClickEvent&> OnBadsClick;
    Multicast<const BadsPaidEvent&> OnBadsPaid;

    Multicast<const IadsLoadEvent&> OnIadsLoad;
    Multicast<const IadsLoadedEvent&> OnIadsLoaded;
    Multicast<const IadsFailedEvent&> OnIadsFailed;
    Multicast<const IadsCloseEvent&> OnIadsClose;
    Multicast<const IadsClickEvent&> OnIadsClick;
    Multicast<const IadsPaidEvent&> OnIadsPaid;

    Multicast<const RadsLoadEvent&> OnRadsLoad;
    Multicast<const RadsLoadedEvent&> OnRadsLoaded;
    Multicast<const RadsFailedEvent&> OnRadsFailed;
    Multicast<const RadsCloseEvent&> OnRadsClose;
    Multicast<const RadsClickEvent&> OnRadsClick;
    Multicast<const RadsPaidEvent&> OnRadsPaid;

    void OnEventBadsLoad(const BadsLoadEvent& event) override;
    void OnEventBadsLoaded(const BadsLoadedEvent& event) override;
    void OnEventBadsFailed(const BadsFailedEvent& event) override;
    void OnEventBadsImp(const BadsImpEvent& event) override;
    void OnEventBadsHide(const BadsHideEvent& event) override;
    void OnEventBadsClick(const BadsClickEvent& event) override;
    void OnEventBadsPaid(const BadsPaidEvent& event) override;

    void OnEventIadsLoad(const IadsLoadEvent& event) override;
    void OnEventIadsLoaded(const IadsLoadedEvent& event) override;
    void OnEventIadsFailed(const IadsFailedEvent& event) override;
    void OnEventIadsImp(const IadsImpEvent& event) override;
    void OnEventIadsClick(const IadsClickEvent& event) override;
    void OnEventIadsClose(const IadsCloseEvent& event) override;
    void OnEventIadsPaid(const IadsPaidEvent& event) override;

    void OnEventRadsLoad(const RadsLoadEvent& event) override;
    void OnEventRadsLoaded(const RadsLoadedEvent& event) override;
    void OnEventRadsFailed(const RadsFailedEvent& event) override;
    void OnEventRadsImp(const RadsImpEvent& event) override;
    void OnEventRadsClick(const RadsClickEvent& event) override;
    void OnEventRadsClose(const RadsCloseEvent& event) override;
    void OnEventRadsRewarded(const RadsRewardedEvent& event) override;
    void OnEventRadsPaid(const RadsPaidEvent& event) override;

private:
    struct RevenueSum;

    /// Reports the event, then runs `forward` on the main thread.
    template <class Event>
    void Handle(const Event& event, Callback<const std::type_identity_t<Event>&> forward = {});
    template <class Event>
    void Relay(const Event& event, const Multicast<const Event&>& subscribers);

    void Report(const TrackingEventPtr& event);
    void ReportRevenue(const AbstractAdPaidEvent& event);
    void AddRevenue(const RevenueSum& sum, double revenue);
    void GrantReward(const RadsRewardedEvent& event);
    IAdManager* AdapterFor(std::string_view request) const;

    const std::shared_ptr<AdsModel> m_Model = AdsModel::Create();
    IAdManager* m_AdManager = nullptr;

    /// A replaced adapter is kept too, since another thread may be inside one of its callbacks.
    std::vector<std::shared_ptr<IAdManager>> m_Adapters;

    Action m_CustomIadsCloseHandler;
    Action m_CustomRadsRewardedHandler;
    Action m_CustomRadsCloseHandler;

    std::mutex m_Mutex; ///< Guards the two below.
    std::set<std::string> m_BlockedEvents;
    std::string m_MediationName;
};

} // namespace mahjong
