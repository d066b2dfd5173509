/// Turns what the mediation service says about an ad into the ad service's events. From any thread.
#pragma once

#include "core/DateTime.h"
#include "providers/AdProviders.h"
#include "services/ads/AdEvents.h"

#include <string>

namespace mahjong::MaxAdEventBundleFactory {

using TextArg = const std::string&;

// The facts of each kind of event. Empty texts become "not_set"; durations run from `start` until now.

AdCommonFacts Common(TextArg unitId, TextArg placement);
AdLoadedFacts Loaded(const AdInfo& ad, TextArg placement, DateTime start);
AdFailedFacts Failed(const AdError& error, TextArg placement, DateTime start);
AdCloseFacts Closed(TextArg unitId, TextArg placement, DateTime start);
AdDetailFacts Detail(const AdInfo& ad, TextArg placement, TextArg reviewCreativeId);
AdPaidFacts Paid(const AdInfo& ad, TextArg placement, TextArg reviewCreativeId);

/// These two leave the network's names, and a missing waterfall's, empty.
AdLoadedFacts LoadedAsGiven(const AdInfo& ad, TextArg placement, DateTime start);
AdFailedFacts FailedAsGiven(const AdError& error, TextArg placement, DateTime start);

/// Makes an `Event` from the arguments of `Gather`.
template <class Event, auto Gather>
inline constexpr auto Builder = [](const auto&... arguments) { return Event(Gather(arguments...)); };

inline constexpr auto BuildBadsLoad = Builder<BadsLoadEvent, Common>;
inline constexpr auto BuildBadsLoaded = Builder<BadsLoadedEvent, LoadedAsGiven>;
inline constexpr auto BuildBadsFailed = Builder<BadsFailedEvent, FailedAsGiven>;
inline constexpr auto BuildBadsImp = Builder<BadsImpEvent, Common>;
inline constexpr auto BuildBadsClick = Builder<BadsClickEvent, Common>;
inline constexpr auto BuildBadsPaid = Builder<BadsPaidEvent, Paid>;

inline BadsHideEvent BuildBadsHide(int loadedTimes, int failedTimes)
{
    return BadsHideEvent({loadedTimes, failedTimes});
}

inline constexpr auto BuildIadsLoad = Builder<IadsLoadEvent, Common>;
inline constexpr auto BuildIadsLoaded = Builder<IadsLoadedEvent, Loaded>;
inline constexpr auto BuildIadsImp = Builder<IadsImpEvent, Detail>;
inline constexpr auto BuildIadsFailed = Builder<IadsFailedEvent, Failed>;
inline constexpr auto BuildIadsClick = Builder<IadsClickEvent, Detail>;
inline constexpr auto BuildIadsClose = Builder<IadsCloseEvent, Closed>;
inline constexpr auto BuildIadsPaid = Builder<IadsPaidEvent, Paid>;

inline constexpr auto BuildRadsLoad = Builder<RadsLoadEvent, Common>;
inline constexpr auto BuildRadsLoaded = Builder<RadsLoadedEvent, Loaded>;
inline constexpr auto BuildRadsImp = Builder<RadsImpEvent, Detail>;
inline constexpr auto BuildRadsFailed = Builder<RadsFailedEvent, FailedAsGiven>;
inline constexpr auto BuildRadsClick = Builder<RadsClickEvent, Detail>;
inline constexpr auto BuildRadsClose = Builder<RadsCloseEvent, Closed>;
inline constexpr auto BuildRadsPaid = Builder<RadsPaidEvent, Paid>;
inline constexpr auto BuildRadsRewarded = Builder<RadsRewardedEvent, Detail>;

/// The end of a "loaded" log line.
std::string DescribeWaterfall(const AdInfo& ad);

} // namespace mahjong::MaxAdEventBundleFactory
