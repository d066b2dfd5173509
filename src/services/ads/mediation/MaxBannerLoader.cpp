/*
 * Runs the banner through its cycle of bid, creation, load, show, hide and renewal. A load asks
 * for a bid when there is no banner yet, and the bid's end creates one; a show starts a load if
 * none is running and then polls until the banner exists. When a load fails under a visible
 * banner, a delayed reload hides and destroys it and shows a new one in the next frame. Two
 * cancellations hold the waiting work: m_PendingShow for a show that has not happened yet,
 * m_RetryLoadCts for the reload delay. A routine empties its own slot before it calls anything
 * that would cancel that slot.
 */
#include "services/ads/mediation/MaxBannerLoader.h"

#include "engine/MainThread.h"
#include "engine/Time.h"
#include "providers/Providers.h"
#include "services/ads/mediation/MaxAdEventBundleFactory.h"
#include "services/ads/mediation/MaxAdHelper.h"
#include "services/util/Logging.h"

#include <algorithm>
#include <utility>

namespace mahjong {
namespace {

using namespace MaxAdEventBundleFactory;
using MaxAdHelper::LogTag;

// How often a waiting show looks whether the banner has been created.
constexpr Seconds CreationPollStep = 1s;
constexpr Seconds ReloadDelay = 30s; ///< Time spent offline counts towards it.
// What is still waited after a long time offline, when the reload delay has already been used up.
constexpr Seconds ShortestReloadDelay = 1s;

} // namespace

MaxBannerLoader::MaxBannerLoader(std::string adUnitId, float width, std::string_view colorHexStr,
                                 ICustomAmazonLoader& customAmazonLoader, IAdEventObserver& observer,
                                 bool enableAdaptiveBanner)
    : m_Mediation(Providers::Instance().mediation), m_MaxAdUnitId(std::move(adUnitId)),
      m_BackColor(MaxAdHelper::HexToColor(colorHexStr)), m_Width(width), m_AdaptiveBannerEnabled(enableAdaptiveBanner),
      m_CustomAmazonLoader(customAmazonLoader), m_EventObserver(observer)
{
    Subscribe();
}

MaxBannerLoader::~MaxBannerLoader()
{
    // The waiting routines work on this object, so both are called off before it goes.
    CancelPendingShow();
    if (m_RetryLoadCts)
        m_RetryLoadCts->Cancel();
}

void MaxBannerLoader::Subscribe()
{
    AdCallbacks callbacks;
    callbacks.loaded = ViaMainThread<const AdInfo&>(Bind(this, &MaxBannerLoader::OnLoaded));
    callbacks.clicked = ViaMainThread<const AdInfo&>(Bind(this, &MaxBannerLoader::OnClicked));
    callbacks.loadFailed = ViaMainThread<const AdError&>(Bind(this, &MaxBannerLoader::OnLoadFailed));
    callbacks.revenuePaid = ViaMainThread<const AdInfo&>(Bind(this, &MaxBannerLoader::OnRevenuePaid));
    callbacks.collapsed = [](const AdInfo& ad) { LogInfo("{} --- BADS Collapsed: {}", LogTag, ad.adUnitId); };
    callbacks.expanded = [](const AdInfo& ad) { LogInfo("{} --- BADS Expanded: {}", LogTag, ad.adUnitId); };
    callbacks.reviewCreativeIdGenerated = Bind(this, [this](const AdInfo& ad, const std::string& id) {
        LogInfo("{} --- BADS get rcid::{}", LogTag, id);
        m_ReviewCreativeIdCache.AddOrUpdate(ad, id);
    });
    m_Mediation->SetCallbacks(AdFormat::Banner, std::move(callbacks));
}

Rect MaxBannerLoader::GetBannerLayout() const
{
    return m_Mediation->GetBannerLayout(m_MaxAdUnitId);
}

void MaxBannerLoader::SetAutoRefresh(bool value)
{
    // Kept beside the service's own setting so that a failed load can log it.
    m_AutoRefresh = value;
    m_Mediation->SetBannerAutoRefresh(m_MaxAdUnitId, value);
}

void MaxBannerLoader::SetIsBannerVisible(bool isVisible)
{
    // Visibility and refresh change together here; SetAutoRefresh alone is for a pause, which
    // leaves the banner visible.
    m_IsBannerVisible = isVisible;
    SetAutoRefresh(isVisible);
}

void MaxBannerLoader::SetEnabled(bool isEnabled)
{
    if (isEnabled)
        return Load();
    Hide();
    DestroyMaxBanner();
}

void MaxBannerLoader::CreateBannerIfNotExists()
{
    m_IsBannerWanted = true;
    // One bid is out at a time, and a banner that exists asks for none. The flag is raised only
    // when there is no banner, so later loads of the same banner go without a bid, while a banner
    // made after a destroy gets a fresh one.
    if (!m_HasBannerCreated && !std::exchange(m_IsBidOut, true))
        m_CustomAmazonLoader.RequestBanner(ViaMainThread<>(Bind(this, &MaxBannerLoader::CreateMaxBanner)));
}

void MaxBannerLoader::CreateMaxBanner()
{
    m_IsBidOut = false;
    // The banner may have been destroyed while the bid was out, and then the answer creates
    // nothing. If a load has come since, the flag is up again and this same answer serves it.
    if (!m_IsBannerWanted)
        return;
    m_Mediation->CreateBanner(m_MaxAdUnitId);
    m_Mediation->SetBannerExtraParameter(m_MaxAdUnitId, "adaptive_banner", m_AdaptiveBannerEnabled ? "true" : "false");
    m_Mediation->SetBannerBackgroundColor(m_MaxAdUnitId, m_BackColor);
    // A width of zero or less leaves the service's own width in place.
    if (m_Width > 0)
        m_Mediation->SetBannerWidth(m_MaxAdUnitId, m_Width);
    m_HasBannerCreated = true;
    LogInfo("{} --- BADS created: {}   isAdaptiveBanner: {}", LogTag, m_MaxAdUnitId, FlagText(m_AdaptiveBannerEnabled));
}

void MaxBannerLoader::DestroyMaxBanner()
{
    m_Mediation->DestroyBanner(m_MaxAdUnitId);
    // m_IsBidOut stays as it is, because the request is still running and its end will clear it.
    // Clearing it here would let the next load send a second bid beside the first.
    m_IsBannerWanted = m_HasBannerCreated = false;
    // A load goes down with its banner; waiting for its answer would keep the next show from making a new one.
    m_IsLoading = false;
}

void MaxBannerLoader::Load()
{
    CreateBannerIfNotExists();
    m_AdStartLoadTime = Time::UtcNow();
    m_IsLoading = true;
    m_Mediation->Load(AdFormat::Banner, m_MaxAdUnitId);
    m_EventObserver.OnEventBadsLoad(BuildBadsLoad(m_MaxAdUnitId, m_AdPlacement));
    LogInfo("{} --- BADS Load: {}", LogTag, m_MaxAdUnitId);
}

void MaxBannerLoader::Show(std::string_view placement)
{
    // Taken over even if the banner is already visible, so that events from now on carry the new
    // placement.
    m_AdPlacement = placement;
    if (m_IsBannerVisible)
        return;
    m_ShouldReportImpEvent = true;
    m_LoadedTimes = m_FailedTimes = 0;

    // Made ahead of the load, whose subscribers may hide the banner.
    CancelPendingShow();
    // A copy is kept because a hide during Load empties m_PendingShow; the copy can still tell
    // that the show was cancelled.
    const Cancellation show = m_PendingShow.emplace();
    if (!m_IsLoading)
        Load();
    if (!show.IsCancelled())
        Spawn(ShowOnceCreated(), show);
}

Routine MaxBannerLoader::ShowOnceCreated()
{
    // With a banner at hand the loop is skipped. Otherwise, if the bid ends 2.4 seconds after the
    // first look, the looks at 1 and 2 seconds find nothing and the banner appears at about 3
    // seconds.
    while (!m_HasBannerCreated)
        co_await Wait(CreationPollStep);
    m_PendingShow.reset();
    m_Mediation->SetBannerVisible(m_MaxAdUnitId, true);
    m_Mediation->SetBannerPlacement(m_MaxAdUnitId, m_AdPlacement);
    SetIsBannerVisible(true);
    LogInfo("{} --- BADS Show: {}", LogTag, m_MaxAdUnitId);
}

void MaxBannerLoader::Hide()
{
    // The show never reached the screen, so a load that finishes later must not be reported as its
    // impression.
    if (m_PendingShow)
        m_ShouldReportImpEvent = false;
    CancelPendingShow();
    CancelRetryLoadCts();
    // Read before the next line clears it. Hiding a banner that is not visible still calls off
    // waiting work but sends no hide event.
    const bool wasVisible = m_IsBannerVisible;
    SetIsBannerVisible(false);
    m_Mediation->SetBannerVisible(m_MaxAdUnitId, false);
    if (!wasVisible)
        return;
    m_EventObserver.OnEventBadsHide(BuildBadsHide(m_LoadedTimes, m_FailedTimes));
    LogInfo("{} --- BADS Hide: {}", LogTag, m_MaxAdUnitId);
}

void MaxBannerLoader::CancelPendingShow()
{
    if (const auto show = std::exchange(m_PendingShow, std::nullopt))
        show->Cancel();
}

void MaxBannerLoader::CancelRetryLoadCts()
{
    if (const auto reload = std::exchange(m_RetryLoadCts, std::nullopt)) {
        LogInfo("{} --- BADS CancelRetryLoadCts", LogTag);
        reload->Cancel();
        LogInfo("{} --- BADS LoadFailHandler cancelled: {}", LogTag, m_MaxAdUnitId);
    }
}

Routine MaxBannerLoader::ReloadBannerAsync()
{
    LogInfo("{} --- BADS ReloadBannerAsync: {}", LogTag, m_MaxAdUnitId);
    Seconds waited = 0s;
    for (; MaxAdHelper::IsNetworkNotReachable(); waited += MaxAdHelper::OfflineStep)
        co_await Wait(MaxAdHelper::OfflineStep);
    // The time offline is taken off the delay. After 12 seconds offline 18 more are waited; after
    // 45 the difference is negative and the one-second minimum applies.
    co_await Wait(std::max(ShortestReloadDelay, ReloadDelay - waited));

    // Emptied first, because SetEnabled(false) hides the banner, and that would cancel the routine
    // that is running here. The hide also clears the visible flag, without which the later Show
    // would return early.
    m_RetryLoadCts.reset();
    TryOrLog(LogType::Error, fmt::format("{} --- BADS LoadFailHandler with Error: ", LogTag), [this] {
        SetEnabled(false);
        // From here on it is a waiting show, which a hide calls off but a late answer to the old load does not.
        Spawn(ShowInNextFrame(), m_PendingShow.emplace());
    });
}

Routine MaxBannerLoader::ShowInNextFrame()
{
    co_await NextFrame();
    // Show begins by cancelling the pending show, which would be this routine if the slot were
    // still filled.
    m_PendingShow.reset();
    // Passed as a copy, since Show assigns its argument to m_AdPlacement and a view would point
    // into the string being overwritten.
    Show(std::string(m_AdPlacement));
    LogInfo("{} --- BADS LoadFailHandler immediate with id: {}", LogTag, m_MaxAdUnitId);
}

void MaxBannerLoader::OnLoaded(const AdInfo& ad)
{
    m_EventObserver.OnEventBadsLoaded(BuildBadsLoaded(ad, m_AdPlacement, m_AdStartLoadTime));
    m_IsLoading = false;
    ++m_LoadedTimes;
    m_AdStartLoadTime = Time::UtcNow(); // The next automatic refresh is measured from here.
    LogInfo("{} --- BADS loaded {} {}", LogTag, ad.adUnitId, DescribeWaterfall(ad));
    // Only the first ad loaded after a show counts as its impression; automatic refreshes find the
    // flag already cleared.
    if (std::exchange(m_ShouldReportImpEvent, false))
        m_EventObserver.OnEventBadsImp(BuildBadsImp(m_MaxAdUnitId, m_AdPlacement));
    // An ad has arrived, so a reload that still waits has lost its purpose.
    CancelRetryLoadCts();
}

void MaxBannerLoader::OnLoadFailed(const AdError& error)
{
    ++m_FailedTimes;
    m_IsLoading = false;
    m_EventObserver.OnEventBadsFailed(BuildBadsFailed(error, m_AdPlacement, m_AdStartLoadTime));
    m_AdStartLoadTime = Time::UtcNow();
    LogInfo("{} --- BADS load failed -> Failed count:{}  Info:{}  autoRefresh:{}", LogTag, m_FailedTimes,
            error.loadFailureInfo, FlagText(m_AutoRefresh));
    // Only a visible banner is renewed; a hidden one loads again with its next show. Further
    // failures while a reload waits neither start a second one nor push the first back.
    if (m_IsBannerVisible && !m_RetryLoadCts)
        Spawn(ReloadBannerAsync(), m_RetryLoadCts.emplace());
}

void MaxBannerLoader::OnClicked(const AdInfo& ad)
{
    m_EventObserver.OnEventBadsClick(BuildBadsClick(ad.adUnitId, ad.placement));
    LogInfo("{} --- BADS Click: {}", LogTag, ad.adUnitId);
}

void MaxBannerLoader::OnRevenuePaid(const AdInfo& ad)
{
    // Revenue reported while the banner is hidden is not passed on.
    if (m_IsBannerVisible)
        m_EventObserver.OnEventBadsPaid(
            BuildBadsPaid(ad, m_AdPlacement, m_ReviewCreativeIdCache.GetReviewedCreativeId(ad)));
}

} // namespace mahjong
