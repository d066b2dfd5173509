/*
 * Starts the mediation service and, once it reports success, sets it up and begins the first
 * loads. The constructor hands over the player's segment data and then asks for the start. A
 * failed report leads back to CallMaxSdkInit after a delay, while a success sets m_IsReady, after
 * which further starts and reports are ignored. The other shared flag, m_IsNoAds, keeps the banner
 * away and skips the first interstitial load, but rewarded ads go on as before.
 */
#include "services/ads/mediation/MaxAdManager.h"

#include "engine/Engine.h"
#include "providers/Providers.h"
#include "services/ads/mediation/MaxAdHelper.h"
#include "services/ads/mediation/MaxSegmentsManager.h"
#include "services/util/Logging.h"

#include <utility>

namespace mahjong {
namespace {

constexpr std::string_view Tag = "[Max]";

} // namespace

// The three ad loaders keep a reference to the bid loader, so it has to be built before them and
// destroyed after them. The order of the members in the class ensures both.
MaxAdManager::MaxAdManager(IAdEventObserver& eventObserver, const AdMediationProfile& mediationProfile,
                           Action onInitComplete, std::optional<bool> invokeEventOnMainThread)
    : m_Mediation(Providers::Instance().mediation), m_BidLoader(MaxCustomAmazonLoader::GetLoader(mediationProfile)),
      m_BannerLoader(mediationProfile.bannerUnitId, mediationProfile.bannerWidth, mediationProfile.bannerBgColorHex,
                     *m_BidLoader, eventObserver, mediationProfile.enableAdaptiveBanner),
      m_InterstitialLoader(mediationProfile.interstitialUnitId, *m_BidLoader, eventObserver),
      m_RewardedLoader(mediationProfile.rewardedUnitId, *m_BidLoader, eventObserver),
      m_OnInitComplete(std::move(onInitComplete)), m_IsDebug(mediationProfile.debugModeEnabled),
      m_InvokeEventOnMainThread(invokeEventOnMainThread), m_IsNoAds(mediationProfile.isNoAds)
{
    MaxCustomLoaderPubmatic(mediationProfile.storeUrl);
    if (m_IsDebug) {
        LogInfo("{} --- Debug is enabled ---", Tag);
        Log::Info(mediationProfile.ToString());
    }
    // Applied ahead of the start, so the service has the segment data before the first load is
    // asked for.
    CreateMaxSegment(mediationProfile);
    CallMaxSdkInit();
}

void MaxAdManager::SetHasUserConsent(bool hasUserConsent)
{
    Providers::Instance().mediation->SetHasUserConsent(hasUserConsent);
}

void MaxAdManager::CreateMaxSegment(const AdMediationProfile& profile)
{
    MaxSegmentsManager::Apply({profile.appVersionCode, profile.osVersionStr, profile.firstInstallDate,
                               profile.networkStatus, profile.previousFBAdRevenueDate},
                              *m_Mediation);
}

void MaxAdManager::CallMaxSdkInit()
{
    if (m_IsReady)
        return;
    LogInfo("{} --- Starting the mediation service", Tag);
    // Always queued: a service that reports at once must not reach the facade before the ad service has this adapter.
    const Callback<bool> onReport = Bind(this, &MaxAdManager::OnSdkInitializedEvent);
    m_Mediation->Start([onReport](bool isSuccess) { RunOnMainThread([=] { onReport(isSuccess); }); });
}

void MaxAdManager::OnSdkInitializedEvent(bool isSuccess)
{
    if (m_IsReady)
        return;
    m_IsReady = isSuccess;
    if (!isSuccess) {
        LogWarning("{} --- Max init failed, try again", Tag);
        // The count is passed before it is raised: the first failure hands over 0, the second 1.
        MaxAdHelper::ReloadByRetryCount(m_FailedStarts++, Bind(this, &MaxAdManager::CallMaxSdkInit));
        return;
    }

    if (m_InvokeEventOnMainThread)
        m_Mediation->SetInvokeEventsOnMainThread(*m_InvokeEventOnMainThread);
    m_Mediation->SetMuted(false);
    m_Mediation->SetVerboseLogging(m_IsDebug);
    m_Mediation->SetExtraParameter("enable_black_screen_fixes", "true");
    MaxCustomLoaderPangle(true);
    LogInfo("{} --- Init Success, with noAds: {}", Tag, FlagText(m_IsNoAds));

    if (!m_IsNoAds)
        m_BannerLoader.Load();
    if (!m_IsNoAds) // A subscriber to the banner's load may have changed it.
        m_InterstitialLoader.Load();
    // Not tied to m_IsNoAds, since the player asks for a rewarded ad.
    m_RewardedLoader.Load();
    m_OnInitComplete();
}

bool MaxAdManager::CheckReady() const
{
    // A readiness query made too early is logged and answered with false; the loader is then not
    // asked at all.
    if (!m_IsReady)
        LogError("{} --- MaxAdManager Is not Ready, init ManagerFirst!", Tag);
    return m_IsReady;
}

std::string MaxAdManager::GetMediationName() const
{
    return std::string(MaxAdHelper::MediationName);
}

std::string MaxAdManager::GetLogTag() const
{
    return std::string(Tag);
}

void MaxAdManager::SetAppPause(bool paused)
{
    // A hidden banner has its refresh switched off. Without this test, coming back from a pause
    // would switch it on again for a banner that is not on screen.
    if (IsBannerVisible())
        m_BannerLoader.SetAutoRefresh(!paused);
}

void MaxAdManager::EnableNoAds()
{
    // Only the first call tears the banner down. If the profile already had no ads, the banner was
    // never loaded and there is nothing to destroy.
    if (!std::exchange(m_IsNoAds, true))
        m_BannerLoader.SetEnabled(false);
}

void MaxAdManager::ShowBanner(std::string_view placement)
{
    if (m_IsNoAds)
        LogWarning("{} --- User has already buy no ads. Banner should be hidden!", Tag);
    else
        m_BannerLoader.Show(placement);
}

void MaxAdManager::ShowRewarded(std::string_view placement)
{
    LogInfo("{} --- MaxAdManager Show RV:{}", Tag, placement);
    m_RewardedLoader.Show(placement);
}

} // namespace mahjong
