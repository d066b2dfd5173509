/// The one mediation adapter. It starts the mediation service, sets it up for this game and owns the three loaders.
/// Main thread only: the start report is brought there.
#pragma once

#include "services/ads/AdContracts.h"
#include "services/ads/AdMediationProfile.h"
#include "services/ads/mediation/MaxBannerLoader.h"
#include "services/ads/mediation/MaxFullScreenLoader.h"

#include <memory>
#include <optional>

namespace mahjong {

class MaxAdManager final : public IAdManager, public IMaxDebugger, public Tracked {
public:
    /// Calls `onInitComplete` once the service has started, in a later frame. A failed start is tried again.
    MaxAdManager(IAdEventObserver& eventObserver, const AdMediationProfile& mediationProfile, Action onInitComplete,
                 std::optional<bool> invokeEventOnMainThread);

    static void SetHasUserConsent(bool hasUserConsent);

    bool IsReady() const override { return m_IsReady; }
    std::string GetMediationName() const override;
    std::string GetLogTag() const override;
    void SetAppPause(bool paused) override;
    void EnableNoAds() override;

    void ShowBanner(std::string_view placement) override;
    void HideBanner() override { m_BannerLoader.Hide(); }
    bool IsBannerVisible() const override { return m_BannerLoader.IsBannerVisible(); }
    Rect GetBannerLayout() const override { return m_BannerLoader.GetBannerLayout(); }

    void LoadInterstitial() override { m_InterstitialLoader.Load(); }
    bool IsInterstitialReady() const override { return CheckReady() && m_InterstitialLoader.IsAdReady(); }
    void ShowInterstitial(std::string_view placement) override { m_InterstitialLoader.Show(placement); }

    void LoadRewarded() override { m_RewardedLoader.Load(); }
    bool IsRewardedReady() const override { return CheckReady() && m_RewardedLoader.IsAdReady(); }
    void ShowRewarded(std::string_view placement) override;

    void ShowMediationDebugger() override { m_Mediation->ShowMediationDebugger(); }
    void ShowCreativeDebugger() override { m_Mediation->ShowCreativeDebugger(); }

private:
    void CreateMaxSegment(const AdMediationProfile& profile);
    void CallMaxSdkInit();
    void OnSdkInitializedEvent(bool isSuccess);
    bool CheckReady() const;

    const std::shared_ptr<IMediationService> m_Mediation;
    const std::unique_ptr<ICustomAmazonLoader> m_BidLoader;
    MaxBannerLoader m_BannerLoader;
    MaxInterstitialLoader m_InterstitialLoader;
    MaxRewardedLoader m_RewardedLoader;
    const Action m_OnInitComplete;
    const bool m_IsDebug;
    const std::optional<bool> m_InvokeEventOnMainThread; ///< None leaves the service's own default.
    bool m_IsNoAds;
    bool m_IsReady = false;
    int m_FailedStarts = 0;
};

} // namespace mahjong
