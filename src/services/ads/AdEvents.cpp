/*
 * Turns the facts of an ad notification into the keys and values that analytics receives. The
 * event base calls `ToData` while it is being constructed, so gaps in the facts have to be filled
 * before that point. A paid event can also be converted into a general impression event.
 */
#include "services/ads/AdEvents.h"

namespace mahjong {
namespace {

// `reviewCreativeId` is left as it came, since `ToData` omits its key when it is empty.
AdDetailFacts WithGapsNamed(AdDetailFacts facts)
{
    for (std::string* field : {&facts.adPlacement, &facts.adCreativeId, &facts.placement})
        *field = OrNotSet(*field);
    return facts;
}

} // namespace

std::string OrNotSet(std::string text)
{
    return text.empty() ? "not_set" : std::move(text);
}

ValueMap AdCommonFacts::ToData() const
{
    return {{"item_name", adUnitId}, {"item_category", placement}};
}

ValueMap AdLoadedFacts::ToData() const
{
    return {{"item_name", adUnitId}, {"item_category", placement}, {"duration", duration}};
}

ValueMap AdFailedFacts::ToData() const
{
    return {{"item_name", adUnitId},
            {"item_category", placement},
            {"error_code", std::to_string(errorCode)},
            {"duration", duration}};
}

ValueMap AdImpFacts::ToData() const
{
    ValueMap data{{"ad_platform", adPlatform},   {"ad_source", adSource},          {"ad_unit_name", adUnitId},
                  {"ad_placement", adPlacement}, {"ad_creative_id", adCreativeId}, {"item_category", placement}};
    return data.SetUnlessEmpty("review_creative_id", reviewCreativeId);
}

ValueMap AdDetailFacts::ToData() const
{
    // The base is named because a plain `ToData()` would call this same function again.
    return ValueMap{{"value", value}, {"currency", currency}}.Merge(AdImpFacts::ToData());
}

ValueMap AdCloseFacts::ToData() const
{
    return {{"item_category", placement}, {"duration", duration}};
}

ValueMap BannerHideFacts::ToData() const
{
    return {{"loaded_times", loadedTimes}, {"failed_times", failedTimes}};
}

AbstractAdDetailEvent::AbstractAdDetailEvent(std::string eventName, Facts facts)
    : AdEvent(std::move(eventName), WithGapsNamed(std::move(facts)))
{
}

AdImpressionEvent AbstractAdPaidEvent::ToAdImpressionEvent() const
{
    // Values are matched by position and nearly all are text, so two swapped ones could still
    // compile.
    return AdImpressionEvent({adUnitId, currency, value, adSource, adPlacement, adCreativeId, adFormat, adPlatform,
                              reviewCreativeId, countryCode});
}

} // namespace mahjong
