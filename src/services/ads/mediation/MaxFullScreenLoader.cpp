/*
 * Loads, shows and reloads full-screen ads, with one template for interstitial and rewarded ads; a
 * Kind type supplies the format, events and log texts. Load asks for a bid, whose end calls
 * RequestAd, and the service then answers with OnLoaded or OnLoadFailed. A failure schedules
 * another load, and closing an ad starts the next one at once. Callbacks are not moved to the main
 * thread, so m_IsAdLoading admits one load at a time and m_Latest is touched only under m_Mutex.
 * Events are sent with that lock released, which lets a subscriber call Show or Load.
 */
#include "services/ads/mediation/MaxFullScreenLoader.h"

#include "engine/Time.h"
#include "providers/Providers.h"
#include "services/ads/mediation/MaxAdEventBundleFactory.h"
#include "services/ads/mediation/MaxAdHelper.h"
#include "services/util/Logging.h"

namespace mahjong {

using namespace MaxAdEventBundleFactory;

/// A notification, with the builder of its event.
template <class Notify, class Build>
struct Notice {
    // A pointer to a member of the observer, so the table can be constant and the observer is
    // supplied with each call.
    Notify notify;
    Build build;

    // The arguments go to the builder unchanged. Each call must therefore match the builder's
    // parameters, and a mismatch shows up when the template is instantiated.
    void operator()(IAdEventObserver& observer, const auto&... arguments) const
    {
        (observer.*notify)(build(arguments...));
    }
};

// The compile-time table for interstitials. The loader reads these members by name, so a new Kind
// needs the same set.
struct InterstitialKind {
    static constexpr AdFormat Format = AdFormat::Interstitial;
    static constexpr std::string_view Label = "INTER";
    // The call through this pointer is still virtual, so it reaches whichever bid loader was
    // passed in.
    static constexpr auto RequestBid = &ICustomAmazonLoader::RequestInterstitial;

    static constexpr Notice Load{&IAdEventObserver::OnEventIadsLoad, BuildIadsLoad};
    static constexpr Notice Loaded{&IAdEventObserver::OnEventIadsLoaded, BuildIadsLoaded};
    static constexpr Notice Failed{&IAdEventObserver::OnEventIadsFailed, BuildIadsFailed};
    static constexpr Notice Imp{&IAdEventObserver::OnEventIadsImp, BuildIadsImp};
    static constexpr Notice Click{&IAdEventObserver::OnEventIadsClick, BuildIadsClick};
    static constexpr Notice Paid{&IAdEventObserver::OnEventIadsPaid, BuildIadsPaid};
    static constexpr Notice Close{&IAdEventObserver::OnEventIadsClose, BuildIadsClose};

    // The places in these patterns are fixed by the callers. A failure gives unit id, code and
    // details as 0, 1 and 2; a click or close gives unit id and placement as 0 and 1. Each Kind
    // picks the ones it prints, and fmt ignores the rest.
    static constexpr std::string_view LoadFailedLine = "load Failed: {0} Info:{2}";
    static constexpr std::string_view DisplayFailedLine = "display Failed: {0} Info:{2}";
    static constexpr std::string_view ClickLine = "Click: {0}";
    static constexpr std::string_view CloseLine = "Close:{1}";
    static constexpr std::string_view ReviewIdLine = "Get Rcid:{0}";
};

struct RewardedKind {
    static constexpr AdFormat Format = AdFormat::Rewarded;
    static constexpr std::string_view Label = "RADS";
    static constexpr auto RequestBid = &ICustomAmazonLoader::RequestRewarded;

    static constexpr Notice Load{&IAdEventObserver::OnEventRadsLoad, BuildRadsLoad};
    static constexpr Notice Loaded{&IAdEventObserver::OnEventRadsLoaded, BuildRadsLoaded};
    static constexpr Notice Failed{&IAdEventObserver::OnEventRadsFailed, BuildRadsFailed};
    static constexpr Notice Imp{&IAdEventObserver::OnEventRadsImp, BuildRadsImp};
    static constexpr Notice Click{&IAdEventObserver::OnEventRadsClick, BuildRadsClick};
    static constexpr Notice Paid{&IAdEventObserver::OnEventRadsPaid, BuildRadsPaid};
    static constexpr Notice Close{&IAdEventObserver::OnEventRadsClose, BuildRadsClose};

    // For unit "u1", code 7 and empty details this gives "load Failed:: ErrorCode:7  Info:Null",
    // where the interstitial pattern gives "load Failed: u1 Info:Null".
    static constexpr std::string_view LoadFailedLine = "load Failed:: ErrorCode:{1}  Info:{2}";
    static constexpr std::string_view DisplayFailedLine = "display failed:: ErrorCode:{1}  Info:{2}";
    static constexpr std::string_view ClickLine = "Clicked:: {1}";
    static constexpr std::string_view CloseLine = "Close:{0}";
    static constexpr std::string_view ReviewIdLine = "get ReviewCreativeId:{0}";
};

namespace {

template <class Kind>
void Note(std::string_view pattern, const auto&... arguments)
{
    // The pattern is a run-time value, so fmt cannot check it at compile time. A place number
    // beyond the arguments given would throw when the line is logged.
    LogInfo("{} --- {} {}", MaxAdHelper::LogTag, Kind::Label, fmt::format(fmt::runtime(pattern), arguments...));
}

template <class Kind>
void NoteFailure(std::string_view pattern, const AdError& error)
{
    Note<Kind>(pattern, error.adUnitId, error.code, error.loadFailureInfo.empty() ? "Null" : error.loadFailureInfo);
}

} // namespace

template <class Kind>
MaxFullScreenLoader<Kind>::MaxFullScreenLoader(std::string adUnitId, ICustomAmazonLoader& customAmazonLoader,
                                               IAdEventObserver& observer)
    : m_Mediation(Providers::Instance().mediation), m_MaxAdUnitId(std::move(adUnitId)),
      m_CustomAmazonLoader(customAmazonLoader), m_EventObserver(observer)
{
    AdCallbacks callbacks;
    callbacks.loaded = Bind(this, &MaxFullScreenLoader::OnLoaded);
    callbacks.loadFailed = Bind(this, &MaxFullScreenLoader::OnLoadFailed);
    callbacks.displayed = Bind(this, &MaxFullScreenLoader::OnDisplayed);
    callbacks.displayFailed = Bind(this, &MaxFullScreenLoader::OnDisplayFailed);
    callbacks.clicked = Bind(this, &MaxFullScreenLoader::OnClicked);
    callbacks.revenuePaid = Bind(this, &MaxFullScreenLoader::OnRevenuePaid);
    // The reward handler sends a rewarded-only event, so interstitials leave this callback unset.
    if (Kind::Format == AdFormat::Rewarded)
        callbacks.rewardReceived = Bind(this, &MaxFullScreenLoader::OnRewardReceived);
    callbacks.hidden = Bind(this, &MaxFullScreenLoader::OnHidden);
    callbacks.reviewCreativeIdGenerated = Bind(this, &MaxFullScreenLoader::OnReviewCreativeId);
    m_Mediation->SetCallbacks(Kind::Format, std::move(callbacks));
}

// Returns a copy, so the caller gets placement and times from one moment and can go on without the
// lock.
template <class Kind>
auto MaxFullScreenLoader<Kind>::Latest() const -> Attempt
{
    const std::lock_guard lock(m_Mutex);
    return m_Latest;
}

template <class Kind>
bool MaxFullScreenLoader<Kind>::IsAdReady() const
{
    return m_Mediation->IsReady(Kind::Format, m_MaxAdUnitId);
}

template <class Kind>
void MaxFullScreenLoader<Kind>::Load()
{
    // Test and set in one step, so of two threads that call together only one goes on. The flag
    // stays up through the bid and the load, until OnLoaded, OnLoadFailed or OnHidden clears it.
    if (m_IsAdLoading.exchange(true)) {
        if (Kind::Format == AdFormat::Rewarded)
            Note<Kind>("Load skipped: isAdLoading...");
        return;
    }
    Note<Kind>("Load: {}", m_MaxAdUnitId);
    (m_CustomAmazonLoader.*Kind::RequestBid)(Bind(this, &MaxFullScreenLoader::RequestAd));
}

template <class Kind>
void MaxFullScreenLoader<Kind>::RequestAd()
{
    // Taken when the bid is over, so the wait for it, up to 5 seconds, is not part of the reported
    // load time.
    const DateTime now = Time::UtcNow();
    std::unique_lock lock(m_Mutex);
    m_Latest.startLoadTime = now;
    // Released here because Latest, called just below, takes the same lock.
    lock.unlock();
    // Reported first, since the answer may come on another thread before the request has returned.
    Kind::Load(m_EventObserver, m_MaxAdUnitId, Latest().placement);
    m_Mediation->Load(Kind::Format, m_MaxAdUnitId);
}

template <class Kind>
void MaxFullScreenLoader<Kind>::Show(std::string_view placement)
{
    // Without a ready ad the call ends silently: no event is sent, and the placement and time of
    // the previous show are kept.
    if (!IsAdReady())
        return;
    Note<Kind>("Show:: Placement {}", placement);
    const DateTime now = Time::UtcNow();
    std::unique_lock lock(m_Mutex);
    // Both are stored before the service is asked to show, since the display callbacks read them
    // and may come before that call returns.
    m_Latest.placement = placement;
    m_Latest.startDisplayTime = now;
    lock.unlock();
    m_Mediation->Show(Kind::Format, m_MaxAdUnitId);
}

template <class Kind>
void MaxFullScreenLoader<Kind>::ScheduleReload()
{
    // The count handed over is that of the retries begun so far: 0 after the first failure, 1
    // after the next. ReloadAd raises it when a retry starts, and a successful load sets it back
    // to 0.
    MaxAdHelper::ReloadByRetryCount(m_RetryCount, Bind(this, &MaxFullScreenLoader::ReloadAd));
}

template <class Kind>
void MaxFullScreenLoader<Kind>::ReloadAd()
{
    ++m_RetryCount;
    Load();
}

template <class Kind>
void MaxFullScreenLoader<Kind>::Send(const auto& notice, const AdInfo& ad)
{
    // Impression, click, payment and reward share these arguments. Close does not come through
    // here, as it needs the display time instead of a creative id.
    notice(m_EventObserver, ad, Latest().placement, m_ReviewCreativeIdCache.GetReviewedCreativeId(ad));
}

template <class Kind>
void MaxFullScreenLoader<Kind>::OnLoaded(const AdInfo& ad)
{
    // Copied before the flag is cleared. From then on another thread may begin a new load and
    // overwrite the start time that belongs to this ad.
    const Attempt attempt = Latest();
    m_RetryCount = 0;
    m_IsAdLoading = false;
    Kind::Loaded(m_EventObserver, ad, attempt.placement, attempt.startLoadTime);
    Note<Kind>("loaded {} {}", ad.adUnitId, DescribeWaterfall(ad));
}

template <class Kind>
void MaxFullScreenLoader<Kind>::OnLoadFailed(const AdError& error)
{
    // Sent while the loading flag is still up, so a Load called by a subscriber is skipped and the
    // scheduled reload stays in charge.
    Kind::Failed(m_EventObserver, error, std::string(AdFailedFacts::WhileLoading), Latest().startLoadTime);
    m_IsAdLoading = false;
    ScheduleReload();
    NoteFailure<Kind>(Kind::LoadFailedLine, error);
}

template <class Kind>
void MaxFullScreenLoader<Kind>::OnDisplayed(const AdInfo& ad)
{
    Send(Kind::Imp, ad);
    Note<Kind>("Imp: {}", ad.adUnitId);
}

template <class Kind>
void MaxFullScreenLoader<Kind>::OnDisplayFailed(const AdError& error)
{
    // Uses the same event as a failed load. The phase text tells the two apart, and the time runs
    // from Show rather than from the load.
    Kind::Failed(m_EventObserver, error, std::string(AdFailedFacts::WhileDisplaying), Latest().startDisplayTime);
    ScheduleReload();
    NoteFailure<Kind>(Kind::DisplayFailedLine, error);
}

template <class Kind>
void MaxFullScreenLoader<Kind>::OnClicked(const AdInfo& ad)
{
    Send(Kind::Click, ad);
    Note<Kind>(Kind::ClickLine, ad.adUnitId, OrNotSet(Latest().placement));
}

template <class Kind>
void MaxFullScreenLoader<Kind>::OnRevenuePaid(const AdInfo& ad)
{
    Send(Kind::Paid, ad);
    Note<Kind>("Paid:: Revenue:{}", ad.revenue);
}

template <class Kind>
void MaxFullScreenLoader<Kind>::OnRewardReceived(const AdInfo& ad, const AdReward& reward)
{
    // Built on the spot and not in the Kind tables, because interstitials have no such event.
    Send(Notice{&IAdEventObserver::OnEventRadsRewarded, BuildRadsRewarded}, ad);
    Note<Kind>("Rewarded:{}     Amount:{}", ad.revenue, reward.amount);
}

template <class Kind>
void MaxFullScreenLoader<Kind>::OnHidden(const AdInfo& ad)
{
    // One copy serves both event and log line, so they agree even if a subscriber starts another
    // show in between.
    const Attempt attempt = Latest();
    Kind::Close(m_EventObserver, m_MaxAdUnitId, attempt.placement, attempt.startDisplayTime);
    Note<Kind>(Kind::CloseLine, ad.adUnitId, attempt.placement);
    // Cleared so that the Load below is not turned away. The next ad is thus fetched as soon as
    // this one closes.
    m_IsAdLoading = false;
    Load();
}

template <class Kind>
void MaxFullScreenLoader<Kind>::OnReviewCreativeId(const AdInfo& ad, const std::string& id)
{
    Note<Kind>(Kind::ReviewIdLine, id);
    // Events sent from now on can find the id; those sent earlier went out without it.
    m_ReviewCreativeIdCache.AddOrUpdate(ad, id);
}

// The member bodies are in this source file, so each Kind in use has to be instantiated here, or
// its users would not link.
template class MaxFullScreenLoader<InterstitialKind>;
template class MaxFullScreenLoader<RewardedKind>;

} // namespace mahjong
