/// Keeps one full-screen ad loaded, shows it on request, loads the next when it closes, and backs off after failures.
/// The mediation service's callbacks are handled on the thread that they come on.
#pragma once

#include "core/DateTime.h"
#include "services/ads/AdContracts.h"
#include "services/ads/mediation/MaxCustomLoaders.h"
#include "services/ads/mediation/MaxReviewCreativeIdCache.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

namespace mahjong {

/// `Kind` says which events it sends and how it words its log.
template <class Kind>
class MaxFullScreenLoader : public Tracked {
public:
    MaxFullScreenLoader(std::string adUnitId, ICustomAmazonLoader& customAmazonLoader, IAdEventObserver& observer);

    bool IsAdReady() const;

    /// From any thread. Ignored while a load, or the bid before it, is under way.
    void Load();

    /// Does nothing unless an ad is ready.
    void Show(std::string_view placement);

private:
    /// The latest load and show.
    struct Attempt {
        std::string placement;
        DateTime startLoadTime;
        DateTime startDisplayTime;
    };

    Attempt Latest() const;
    void RequestAd();
    void ScheduleReload();
    void ReloadAd();

    /// For the events that describe the ad on screen.
    void Send(const auto& notice, const AdInfo& ad);

    void OnLoaded(const AdInfo& ad);
    void OnLoadFailed(const AdError& error);
    void OnDisplayed(const AdInfo& ad);
    void OnDisplayFailed(const AdError& error);
    void OnClicked(const AdInfo& ad);
    void OnRevenuePaid(const AdInfo& ad);
    void OnRewardReceived(const AdInfo& ad, const AdReward& reward);
    void OnHidden(const AdInfo& ad);
    void OnReviewCreativeId(const AdInfo& ad, const std::string& id);

    const std::shared_ptr<IMediationService> m_Mediation;
    const std::string m_MaxAdUnitId;
    ICustomAmazonLoader& m_CustomAmazonLoader;
    IAdEventObserver& m_EventObserver;
    MaxReviewCreativeIdCache m_ReviewCreativeIdCache{10};

    std::atomic<bool> m_IsAdLoading = false;
    std::atomic<int> m_RetryCount = 0; ///< Retries since the last successful load.
    mutable std::mutex m_Mutex;        ///< Guards the next.
    Attempt m_Latest;
};

struct InterstitialKind;
struct RewardedKind;

using MaxInterstitialLoader = MaxFullScreenLoader<InterstitialKind>;
using MaxRewardedLoader = MaxFullScreenLoader<RewardedKind>;

} // namespace mahjong
