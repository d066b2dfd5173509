/*
 * Builds the ad revenue event from a plain AdImpression and can copy it into the shape that the
 * other attribution service takes. The fields stay readable as a base class, next to the key and
 * value data made from them.
 */
#include "services/analytics/AdImpressionEvent.h"

#include <fmt/format.h>

namespace mahjong {

std::string AdjustAdImpressionEvent::ToString() const
{
    return fmt::format("eventName:{}\nvalue: {}\ncurrency:{}\nadPlatform:{}\nadSource:{}\nadFormat:{}\nadUnitId:{}\n"
                       "adPlacement:{}\nadCreativeId:{}",
                       eventName, value, currency, adPlatform, adSource, adFormat, adUnitId, adPlacement, adCreativeId);
}

// The event base starts with empty data, because bases are built before the body runs and the
// placeholders must be filled in first.
AdImpressionEvent::AdImpressionEvent(AdImpression impression)
    : TrackingEvent("ad_impression", {}, EventSetting{.EnableFirebaseAnalytics = true, .EnableAdjustAnalytics = true},
                    EventPriority::Emergence),
      AdImpression(std::move(impression))
{
    for (std::string* field : {&adPlacement, &adCreativeId}) {
        if (field->empty())
            *field = "not_set";
    }
    ValueMap data{{"value", value},
                  {"currency", currency},
                  {"ad_platform", adPlatform},
                  {"ad_source", adSource},
                  {"ad_format", adFormat},
                  {"ad_unit_name", adUnitId},
                  {"ad_placement", adPlacement},
                  {"ad_creative_id", adCreativeId}};
    // Unlike the two fields above, a missing review id leaves its key out altogether.
    SetData(std::move(data.SetUnlessEmpty("review_creative_id", reviewCreativeId)));
}

AdjustAdImpressionEvent AdImpressionEvent::ToAdjustAdImpressionEvent() const
{
    return {EventName(), value, currency, adPlatform, adSource, adFormat, adUnitId, adPlacement, adCreativeId};
}

} // namespace mahjong
