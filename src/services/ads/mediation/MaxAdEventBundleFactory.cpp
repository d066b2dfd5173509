/*
 * Collects the facts of ad events from what the mediation service reports, as plain structs that
 * the header's Builder wraps into event objects. Loaded and Failed first call their AsGiven
 * variants and then fill in the texts those leave empty, while Paid extends Detail. There is no
 * shared state in this code; durations are measured at the moment of the call.
 */
#include "services/ads/mediation/MaxAdEventBundleFactory.h"

#include "engine/Time.h"
#include "providers/Providers.h"
#include "services/ads/mediation/MaxAdHelper.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace mahjong::MaxAdEventBundleFactory {
namespace {

int GetEventDuration(DateTime startTime)
{
    using Limits = std::numeric_limits<int>;
    const auto duration = std::chrono::duration_cast<std::chrono::milliseconds>(Time::UtcNow() - startTime);
    // An int holds about 24.8 days of milliseconds, so an older start gives the largest int and
    // does not wrap. A start in the future gives a negative duration. The explicit type is needed
    // because the count and the limits differ in type.
    return int(std::clamp<std::int64_t>(duration.count(), Limits::min(), Limits::max()));
}

std::string NameOf(const std::optional<AdWaterfall>& waterfall)
{
    return waterfall ? waterfall->name : "";
}

} // namespace

AdCommonFacts Common(TextArg unitId, TextArg placement)
{
    return {unitId, OrNotSet(placement)};
}

AdLoadedFacts LoadedAsGiven(const AdInfo& ad, TextArg placement, DateTime start)
{
    // Filled by position, so the order has to match the struct: two swapped texts would still
    // compile.
    return {ad.adUnitId,    OrNotSet(placement), GetEventDuration(start),
            ad.networkName, ad.networkPlacement, OrNotSet(NameOf(ad.waterfall))};
}

AdLoadedFacts Loaded(const AdInfo& ad, TextArg placement, DateTime start)
{
    AdLoadedFacts facts = LoadedAsGiven(ad, placement, start);
    // The waterfall name needs no step here, as LoadedAsGiven has already replaced an empty one.
    facts.adSource = OrNotSet(facts.adSource);
    facts.networkPlacement = OrNotSet(facts.networkPlacement);
    return facts;
}

AdFailedFacts FailedAsGiven(const AdError& error, TextArg placement, DateTime start)
{
    return {error.adUnitId, OrNotSet(placement), error.code, GetEventDuration(start), NameOf(error.waterfall)};
}

AdFailedFacts Failed(const AdError& error, TextArg placement, DateTime start)
{
    AdFailedFacts facts = FailedAsGiven(error, placement, start);
    facts.waterfallName = OrNotSet(facts.waterfallName);
    return facts;
}

AdCloseFacts Closed(TextArg unitId, TextArg placement, DateTime start)
{
    return {unitId, OrNotSet(placement), GetEventDuration(start)};
}

AdDetailFacts Detail(const AdInfo& ad, TextArg placement, TextArg reviewCreativeId)
{
    // The unit id and the review creative id are passed on as they are, so they can be empty.
    const AdImpFacts shown{.adUnitId = ad.adUnitId,
                           .adSource = OrNotSet(ad.networkName),
                           .adPlacement = OrNotSet(ad.networkPlacement),
                           .adCreativeId = OrNotSet(ad.creativeId),
                           .placement = OrNotSet(placement),
                           .adPlatform = std::string(MaxAdHelper::MediationName),
                           .reviewCreativeId = reviewCreativeId};
    return {shown, "USD", ad.revenue};
}

AdPaidFacts Paid(const AdInfo& ad, TextArg placement, TextArg reviewCreativeId)
{
    // The country is asked for at each paid event, so the mediation provider has to be set by
    // then.
    return {Detail(ad, placement, reviewCreativeId), OrNotSet(ad.adFormat),
            Providers::Instance().mediation->CountryCode()};
}

std::string DescribeWaterfall(const AdInfo& ad)
{
    // Only a missing waterfall prints as NULL; one with an empty name prints nothing there.
    const AdWaterfall waterfall = ad.waterfall.value_or(AdWaterfall{"NULL", "NULL"});
    return fmt::format("-> WaterfallName: {}  TestName: {}", waterfall.name, waterfall.testName);
}

} // namespace mahjong::MaxAdEventBundleFactory
