/// What a mediation adapter tells the ad service. Each notification is also an analytics event, and carries its facts
/// as plain fields for the service's subscribers: `event.adUnitId`, `event.errorCode`. "Bads" are banners, "Iads"
/// interstitials and "Rads" rewarded ads. Durations are milliseconds.
#pragma once

#include "services/analytics/AdImpressionEvent.h"
#include "services/analytics/TrackingEvent.h"

#include <algorithm>
#include <string>

namespace mahjong {

/// The text, or "not_set" for an empty one.
std::string OrNotSet(std::string text);

// Both fields go into the event data, the unit id as `item_name` and the placement as
// `item_category`.
struct AdCommonFacts {
    std::string adUnitId;
    std::string placement;

    ValueMap ToData() const;
};

// The data carries the unit id, placement and duration. The source, network placement and
// waterfall name are for subscribers alone.
struct AdLoadedFacts {
    std::string adUnitId;
    std::string placement;
    int duration = 0;
    std::string adSource;
    std::string networkPlacement;
    std::string waterfallName;

    ValueMap ToData() const;
};

// For a full-screen ad `placement` tells the phase that failed, and `AdService` compares it with
// `WhileDisplaying` to decide whether a show has ended.
struct AdFailedFacts {
    /// What stands in `placement` for a full-screen ad.
    static constexpr std::string_view WhileLoading = "load", WhileDisplaying = "imp";

    std::string adUnitId;
    std::string placement;
    // Sent as text: 204 becomes "204".
    int errorCode = 0;
    int duration = 0;
    std::string waterfallName;

    ValueMap ToData() const;
};

struct AdImpFacts {
    std::string adUnitId;
    std::string adSource;
    std::string adPlacement;
    std::string adCreativeId;
    std::string placement;
    std::string adPlatform;
    // Goes into the data only when it is not empty.
    std::string reviewCreativeId;

    ValueMap ToData() const;
};

// `ToData` is not virtual. `AdEvent` calls it on the exact facts type, so this version hides the
// inherited one and adds the value and currency to its result.
struct AdDetailFacts : AdImpFacts {
    std::string currency;
    // In a paid event, this is what the service adds to its revenue sums.
    double value = 0;

    ValueMap ToData() const;
};

// Inherits `ToData` unchanged, so these two fields are missing from the paid event's own data.
// They travel on through `ToAdImpressionEvent`.
struct AdPaidFacts : AdDetailFacts {
    std::string adFormat;
    std::string countryCode;
};

struct AdCloseFacts {
    // For subscribers; the event data leaves it out.
    std::string adUnitId;
    std::string placement;
    int duration = 0;

    ValueMap ToData() const;
};

/// How the banner's loads went while it was shown.
struct BannerHideFacts {
    int loadedTimes = 0;
    int failedTimes = 0;

    ValueMap ToData() const;
};

// Joins an analytics event with its facts. The data map is built once, in the constructor, so
// changing a fact field later does not change what is reported.
template <class FactsType>
class AdEvent : public TrackingEvent, public FactsType {
public:
    using Facts = FactsType;

protected:
    // `ToData` is called on the argument because the `Facts` base is constructed after
    // `TrackingEvent` and does not exist yet.
    AdEvent(std::string eventName, const Facts& facts)
        : TrackingEvent(std::move(eventName), facts.ToData(), EventSetting::FirebaseAndNubo()), Facts(facts)
    {
    }
};

using AbstractAdCommonEvent = AdEvent<AdCommonFacts>;
using AbstractAdLoadedEvent = AdEvent<AdLoadedFacts>;
using AbstractAdFailedEvent = AdEvent<AdFailedFacts>;
using AbstractAdImpEvent = AdEvent<AdImpFacts>;
using AbstractAdCloseEvent = AdEvent<AdCloseFacts>;

class AbstractAdDetailEvent : public AdEvent<AdDetailFacts> {
protected:
    /// An empty `adPlacement`, `adCreativeId` or `placement` becomes "not_set".
    AbstractAdDetailEvent(std::string eventName, Facts facts);
};

// The service recognises paid events by this base class and counts their revenue, so a new paid
// event must derive from it. Unlike the detail events, it keeps empty facts empty.
class AbstractAdPaidEvent : public AdEvent<AdPaidFacts> {
public:
    using TrackingEvent::SetData;

    AdImpressionEvent ToAdImpressionEvent() const;

protected:
    using AdEvent::AdEvent;
};

/// A string literal as a template argument.
template <std::size_t Size>
struct AdEventName {
    // `Size` counts the terminating zero: "bads_clk" gives 9, and `text` is a complete C string.
    // The constructor must stay implicit so that a literal can be written straight into the
    // template arguments.
    constexpr AdEventName(const char (&name)[Size]) { std::copy_n(name, Size, text); }

    // Has to be public, since a class type used as a template argument may have no private
    // members.
    char text[Size];
};

// Each name makes a type of its own. `BadsLoadEvent` and `IadsLoadEvent` share a base, yet one
// cannot be passed where the other is expected, and the code that creates an event cannot give it
// a wrong name.
template <AdEventName Name, class Base>
class NamedAdEvent final : public Base {
public:
    explicit NamedAdEvent(const typename Base::Facts& facts) : Base(Name.text, facts) {}
};

using BadsLoadEvent = NamedAdEvent<"bads_load", AbstractAdCommonEvent>;
using BadsLoadedEvent = NamedAdEvent<"bads_loaded", AbstractAdLoadedEvent>;
using BadsFailedEvent = NamedAdEvent<"bads_failed", AbstractAdFailedEvent>;
using BadsImpEvent = NamedAdEvent<"bads_imp", AbstractAdCommonEvent>;
using BadsHideEvent = NamedAdEvent<"bads_hide", AdEvent<BannerHideFacts>>;
using BadsClickEvent = NamedAdEvent<"bads_clk", AbstractAdCommonEvent>;
using BadsPaidEvent = NamedAdEvent<"bads_paid", AbstractAdPaidEvent>;

using IadsLoadEvent = NamedAdEvent<"iads_load", AbstractAdCommonEvent>;
using IadsLoadedEvent = NamedAdEvent<"iads_loaded", AbstractAdLoadedEvent>;
using IadsFailedEvent = NamedAdEvent<"iads_failed", AbstractAdFailedEvent>;
using IadsImpEvent = NamedAdEvent<"iads_imp", AbstractAdImpEvent>;
using IadsClickEvent = NamedAdEvent<"iads_clk", AbstractAdDetailEvent>;
using IadsCloseEvent = NamedAdEvent<"iads_close", AbstractAdCloseEvent>;
using IadsPaidEvent = NamedAdEvent<"iads_paid", AbstractAdPaidEvent>;

using RadsLoadEvent = NamedAdEvent<"rads_load", AbstractAdCommonEvent>;
using RadsLoadedEvent = NamedAdEvent<"rads_loaded", AbstractAdLoadedEvent>;
using RadsFailedEvent = NamedAdEvent<"rads_failed", AbstractAdFailedEvent>;
using RadsImpEvent = NamedAdEvent<"rads_imp", AbstractAdImpEvent>;
using RadsClickEvent = NamedAdEvent<"rads_clk", AbstractAdDetailEvent>;
using RadsCloseEvent = NamedAdEvent<"rads_close", AbstractAdCloseEvent>;
using RadsRewardedEvent = NamedAdEvent<"rads_rewarded", AbstractAdDetailEvent>;
using RadsFirstRewardedEvent = NamedAdEvent<"first_rads_rewarded", AbstractAdCommonEvent>;
using RadsPaidEvent = NamedAdEvent<"rads_paid", AbstractAdPaidEvent>;

} // namespace mahjong
