/*
 * Handles what the adapter reports. Every notification passes through `Handle`, which tells
 * analytics on the calling thread and then, where there is something to forward, hands a copy to
 * the main thread for subscribers and the handlers stored by the show calls. Paid events also feed
 * two revenue sums, each reported separately once it reaches its threshold. The handlers are
 * touched on the main thread alone and need no lock, while the blocked names and mediation name
 * are read under one.
 */
#include "core/Strings.h"
#include "engine/MainThread.h"
#include "engine/Time.h"
#include "services/ads/AdService.h"
#include "services/analytics/Analytics.h"
#include "services/util/Logging.h"

#include <utility>

namespace mahjong {
namespace {

/// How the social network's ad source is known among the others.
constexpr std::string_view SocialAdSource = "facebook";

// Empties the slot before the handler runs, so a repeated notification cannot run it twice, and a
// handler that starts another show can store a new one.
Action Take(Action& handler)
{
    return std::exchange(handler, {});
}

bool FailedToDisplay(const AdFailedFacts& failure)
{
    return failure.placement == AdFailedFacts::WhileDisplaying;
}

} // namespace

// Ties a stored sum to its threshold and its report function, so that `AddRevenue` can serve both
// sums.
struct AdService::RevenueSum {
    double AdsRecord::*field;
    double threshold; ///< Dollars.
    std::string_view eventName;
    void (*report)(double value, std::string_view mediationName);
};

void AdService::SetTch001Revenue(double value)
{
    AddRevenue({&AdsRecord::tchAd001Value, 0.01, "tch_ad_rev_roas_001", &Analytics::Tch001ADRev}, value);
}

void AdService::SetTch02Revenue(double value)
{
    AddRevenue({&AdsRecord::tchAd02Value, 0.2, "tch_ad_rev_roas_02", &Analytics::Tch02ADRev}, value);
}

void AdService::AddRevenue(const RevenueSum& sum, double revenue)
{
    const double total = m_Model->AddRevenue(sum.field, revenue, sum.threshold);
    LogInfo("[Ads] --- [Tch] <{}> with value: {}", sum.eventName, total);
    // With a threshold of 0.01, a total of 0.004 is just logged, while 0.01 or 0.012 is reported.
    if (total < sum.threshold)
        return;
    std::unique_lock lock(m_Mutex);
    // Copied so that the lock can be released before the report goes out.
    const std::string network = OrNotSet(m_MediationName);
    lock.unlock();
    sum.report(total, network);
}

void AdService::Report(const TrackingEventPtr& event)
{
    // The lock covers the lookup alone; logging and tracking run without it.
    std::unique_lock lock(m_Mutex);
    const bool isBlocked = m_BlockedEvents.contains(event->EventName());
    lock.unlock();
    if (isBlocked)
        LogWarning("[Ads] --- event is blocked: {}", event->EventName());
    else
        Analytics::TrackEvent(event);
}

// Runs even if the paid event itself is blocked. The impression event goes through `Report` under
// its own name, so it has to be blocked separately.
void AdService::ReportRevenue(const AbstractAdPaidEvent& event)
{
    Report(std::make_shared<AdImpressionEvent>(event.ToAdImpressionEvent()));
    SetTch001Revenue(event.value);
    SetTch02Revenue(event.value);
    // Matches part of the name in any case, so "Facebook Bidding" counts too.
    if (ToLower(event.adSource).find(SocialAdSource) != std::string::npos)
        m_Model->SetPreviousFBAdRevenueDate(Time::UtcNow());
}

// The player's reward comes first and for every such event; the extra analytics event is sent
// once, guarded by the flag in the model.
void AdService::GrantReward(const RadsRewardedEvent& event)
{
    Take(m_CustomRadsRewardedHandler)();
    if (m_Model->HasFirstRadsReward())
        return;
    m_Model->SetHasFirstRadsReward(true);
    Report(std::make_shared<RadsFirstRewardedEvent>(AdCommonFacts{event.adUnitId, event.placement}));
}

// `type_identity_t` keeps `forward` out of deduction, so `Event` follows from the first argument
// and a bound lambda can convert to the callback.
template <class Event>
void AdService::Handle(const Event& event, Callback<const std::type_identity_t<Event>&> forward)
{
    // The main thread may get to the event after the adapter's reference has ended, so analytics
    // and the forwarded call share this copy.
    const auto shared = std::make_shared<const Event>(event);
    // Trouble with analytics must not cost the player a reward, or leave the game waiting for a close.
    RunGuarded([&] {
        Report(shared);
        if constexpr (std::derived_from<Event, AbstractAdPaidEvent>)
            ReportRevenue(event);
    });
    if (forward)
        InvokeOnMainThread([forward, shared] { forward(*shared); });
}

template <class Event>
void AdService::Relay(const Event& event, const Multicast<const Event&>& subscribers)
{
    // The list is captured by reference and read later, so it must be a member of this service and
    // not a temporary.
    Handle(event, Bind(this, [&subscribers](const Event& relayed) { subscribers.Raise(relayed); }));
}

void AdService::OnEventBadsLoad(const BadsLoadEvent& event)
{
    Relay(event, OnBadsLoad);
}

void AdService::OnEventBadsLoaded(const BadsLoadedEvent& event)
{
    Relay(event, OnBadsLoaded);
}

void AdService::OnEventBadsFailed(const BadsFailedEvent& event)
{
    Relay(event, OnBadsFailed);
}

void AdService::OnEventBadsImp(const BadsImpEvent& event)
{
    Handle(event);
}

void AdService::OnEventBadsHide(const BadsHideEvent& event)
{
    Handle(event);
}

void AdService::OnEventBadsClick(const BadsClickEvent& event)
{
    Relay(event, OnBadsClick);
}

void AdService::OnEventBadsPaid(const BadsPaidEvent& event)
{
    Relay(event, OnBadsPaid);
}

void AdService::OnEventIadsLoad(const IadsLoadEvent& event)
{
    Relay(event, OnIadsLoad);
}

void AdService::OnEventIadsLoaded(const IadsLoadedEvent& event)
{
    Relay(event, OnIadsLoaded);
}

void AdService::OnEventIadsFailed(const IadsFailedEvent& event)
{
    Handle(event, Bind(this, [this](const IadsFailedEvent& failed) {
               // A load failure leaves the handler alone, since it ends no show. The handler is
               // taken before subscribers are told, because one of them may start another show,
               // whose handler must not run for this failure.
               const Action onClose = FailedToDisplay(failed) ? Take(m_CustomIadsCloseHandler) : Action();
               OnIadsFailed.Raise(failed);
               onClose();
           }));
}

void AdService::OnEventIadsImp(const IadsImpEvent& event)
{
    Handle(event);
}

void AdService::OnEventIadsClick(const IadsClickEvent& event)
{
    Relay(event, OnIadsClick);
}

void AdService::OnEventIadsClose(const IadsCloseEvent& event)
{
    Handle(event, Bind(this, [this](const IadsCloseEvent& closed) {
               const Action onClose = Take(m_CustomIadsCloseHandler);
               OnIadsClose.Raise(closed);
               onClose();
           }));
}

void AdService::OnEventIadsPaid(const IadsPaidEvent& event)
{
    Relay(event, OnIadsPaid);
}

void AdService::OnEventRadsLoad(const RadsLoadEvent& event)
{
    Relay(event, OnRadsLoad);
}

void AdService::OnEventRadsLoaded(const RadsLoadedEvent& event)
{
    Relay(event, OnRadsLoaded);
}

void AdService::OnEventRadsFailed(const RadsFailedEvent& event)
{
    Handle(event, Bind(this, [this](const RadsFailedEvent& failed) {
               Action onClose;
               if (FailedToDisplay(failed)) {
                   // An ad that was not displayed earns nothing, so its reward handler is dropped.
                   // The close handler runs from here because no close will follow.
                   m_CustomRadsRewardedHandler = {};
                   onClose = Take(m_CustomRadsCloseHandler);
               }
               OnRadsFailed.Raise(failed);
               onClose();
           }));
}

void AdService::OnEventRadsImp(const RadsImpEvent& event)
{
    Handle(event);
}

void AdService::OnEventRadsClick(const RadsClickEvent& event)
{
    Relay(event, OnRadsClick);
}

void AdService::OnEventRadsClose(const RadsCloseEvent& event)
{
    Handle(event, Bind(this, [this](const RadsCloseEvent& closed) {
               // Taken before `Raise` for the same reason as with interstitials. The reward
               // handler stays stored for a reward that is still on its way.
               const Action onClose = Take(m_CustomRadsCloseHandler);
               OnRadsClose.Raise(closed);
               onClose();
           }));
}

void AdService::OnEventRadsRewarded(const RadsRewardedEvent& event)
{
    // Rewards have no subscriber list; the handler from `ShowRewarded` is the one receiver.
    Handle(event, Bind(this, &AdService::GrantReward));
}

void AdService::OnEventRadsPaid(const RadsPaidEvent& event)
{
    Relay(event, OnRadsPaid);
}

} // namespace mahjong
