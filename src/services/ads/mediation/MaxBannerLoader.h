/// Drives the one banner: creates it once a bid is in, shows and hides it, and makes it anew after a failed load.
///
/// Its state belongs to the main thread, and every callback of the mediation service is brought there first. So a hide
/// can never fall between the steps of a show.
#pragma once

#include "core/DateTime.h"
#include "engine/scene/Routine.h"
#include "services/ads/AdContracts.h"
#include "services/ads/mediation/MaxCustomLoaders.h"
#include "services/ads/mediation/MaxReviewCreativeIdCache.h"

#include <memory>
#include <optional>
#include <string>

namespace mahjong {

class MaxBannerLoader : public Tracked {
public:
    MaxBannerLoader(std::string adUnitId, float width, std::string_view colorHexStr,
                    ICustomAmazonLoader& customAmazonLoader, IAdEventObserver& observer, bool enableAdaptiveBanner);
    ~MaxBannerLoader() override;

    bool IsBannerVisible() const { return m_IsBannerVisible; }
    Rect GetBannerLayout() const;
    void SetAutoRefresh(bool value);

    /// True loads; false hides the banner and destroys it.
    void SetEnabled(bool isEnabled);

    void Load();

    /// Waits for the banner to be created, if need be.
    void Show(std::string_view placement);

    /// Also calls off a waiting show and a reload.
    void Hide();

private:
    void Subscribe();
    void CreateBannerIfNotExists();
    void CreateMaxBanner();
    void DestroyMaxBanner();
    void SetIsBannerVisible(bool isVisible);
    Routine ShowOnceCreated();
    Routine ReloadBannerAsync();
    Routine ShowInNextFrame();
    void CancelRetryLoadCts();
    void CancelPendingShow();

    void OnLoaded(const AdInfo& ad);
    void OnLoadFailed(const AdError& error);
    void OnClicked(const AdInfo& ad);
    void OnRevenuePaid(const AdInfo& ad);

    const std::shared_ptr<IMediationService> m_Mediation;
    const std::string m_MaxAdUnitId;
    const Color m_BackColor;
    const float m_Width;
    const bool m_AdaptiveBannerEnabled;
    ICustomAmazonLoader& m_CustomAmazonLoader;
    IAdEventObserver& m_EventObserver;
    MaxReviewCreativeIdCache m_ReviewCreativeIdCache{12};

    bool m_IsBannerVisible = false;
    bool m_AutoRefresh = false;
    bool m_IsBidOut = false;
    bool m_IsBannerWanted = false; ///< Loaded since it was last destroyed, so a bid's answer is to create it.
    bool m_HasBannerCreated = false;
    bool m_IsLoading = false;
    bool m_ShouldReportImpEvent = false; ///< The next loaded ad is the impression of a show.
    int m_LoadedTimes = 0;               ///< Since the last show from the hidden state, like the next.
    int m_FailedTimes = 0;
    DateTime m_AdStartLoadTime;
    std::string m_AdPlacement;
    std::optional<Cancellation> m_PendingShow;
    std::optional<Cancellation> m_RetryLoadCts; ///< There while a reload waits.
};

} // namespace mahjong
