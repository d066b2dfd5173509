/*
 * Passes ad requests to the current adapter. Without one, queries answer false or empty and banner
 * calls do nothing, while loading or showing a full-screen ad also logs a warning. The handlers
 * given to a show call are stored here and taken out again when the adapter reports how the ad
 * ended or was rewarded.
 */
#include "services/ads/AdService.h"

#include "services/util/Logging.h"

namespace mahjong {

void AdService::StartService(std::shared_ptr<IAdManager> adManager, std::set<std::string> blockedEvents)
{
    // `m_Adapters` owns the adapter, and the plain pointer follows the newest entry, which may be
    // null.
    m_AdManager = m_Adapters.emplace_back(std::move(adManager)).get();
    // Asked before locking: an adapter that reported an event from inside this call would
    // otherwise block on the same mutex.
    std::string mediationName = m_AdManager ? m_AdManager->GetMediationName() : "";

    const std::lock_guard lock(m_Mutex);
    m_BlockedEvents = std::move(blockedEvents);
    m_MediationName = std::move(mediationName);
}

IAdManager* AdService::AdapterFor(std::string_view request) const
{
    if (!m_AdManager)
        LogWarning("[Ads] --- There is no adapter to {}", request);
    return m_AdManager;
}

bool AdService::IsReady() const
{
    return m_AdManager && m_AdManager->IsReady();
}

std::string AdService::GetMediationLogTag() const
{
    return m_AdManager ? m_AdManager->GetLogTag() : "";
}

void AdService::SetAppPause(bool isPaused)
{
    if (m_AdManager)
        m_AdManager->SetAppPause(isPaused);
}

void AdService::EnableNoAds()
{
    if (IsBuyNoAds())
        return;
    m_Model->SetBuyNoAds(true);
    if (m_AdManager)
        m_AdManager->EnableNoAds();
}

void AdService::ShowBanner(std::string_view placement)
{
    // `IsReady` is also false without an adapter, so the pointer needs no check of its own.
    if (IsReady())
        m_AdManager->ShowBanner(placement);
}

void AdService::HideBanner()
{
    if (IsReady())
        m_AdManager->HideBanner();
}

bool AdService::IsBannerVisible() const
{
    return m_AdManager && m_AdManager->IsBannerVisible();
}

Rect AdService::GetBannerLayout() const
{
    return IsReady() ? m_AdManager->GetBannerLayout() : Rect();
}

void AdService::LoadInterstitial()
{
    Log::Info("[Ads] Services: LoadInterstitialAd");
    if (IAdManager* adapter = AdapterFor("load an interstitial"))
        adapter->LoadInterstitial();
}

bool AdService::IsInterstitialReady() const
{
    return m_AdManager && m_AdManager->IsInterstitialReady();
}

void AdService::ShowInterstitial(std::string_view placement, Action onCloseHandler)
{
    if (IAdManager* adapter = AdapterFor("show an interstitial")) {
        // Stored before the adapter is called, so that the handler is in place for whatever the
        // show leads to. It replaces one still waiting from an earlier show. Without an adapter it
        // is dropped and does not run.
        m_CustomIadsCloseHandler = std::move(onCloseHandler);
        adapter->ShowInterstitial(placement);
    }
}

void AdService::LoadRewarded()
{
    Log::Info("[Ads] Services: LoadRewarded");
    if (IAdManager* adapter = AdapterFor("load a rewarded ad"))
        adapter->LoadRewarded();
}

bool AdService::IsRewardedReady() const
{
    return m_AdManager && m_AdManager->IsRewardedReady();
}

void AdService::ShowRewarded(std::string_view placement, Action onRewardedHandler, Action onCloseHandler)
{
    if (IAdManager* adapter = AdapterFor("show a rewarded ad")) {
        m_CustomRadsRewardedHandler = std::move(onRewardedHandler);
        m_CustomRadsCloseHandler = std::move(onCloseHandler);
        adapter->ShowRewarded(placement);
    }
}

void AdService::ShowMaxMediationDebugger()
{
    // The cast gives null both for no adapter and for one without debugging screens.
    if (auto* debugger = dynamic_cast<IMaxDebugger*>(m_AdManager))
        debugger->ShowMediationDebugger();
}

void AdService::ShowMaxCreativeDebugger()
{
    if (auto* debugger = dynamic_cast<IMaxDebugger*>(m_AdManager))
        debugger->ShowCreativeDebugger();
}

} // namespace mahjong
