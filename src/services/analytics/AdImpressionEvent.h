/// The "ad_impression" event that follows every paid ad. The attribution driver takes the ad revenue from it.
#pragma once

#include "services/analytics/TrackingEvent.h"

#include <string>

namespace mahjong {

/// Ad revenue as a second attribution service would take it.
struct AdjustAdImpressionEvent {
    std::string eventName;
    double value = 0;
    std::string currency;
    std::string adPlatform;
    std::string adSource;
    std::string adFormat;
    std::string adUnitId;
    std::string adPlacement;
    std::string adCreativeId;

    std::string ToString() const;
};

/// What an ad earned, and where.
struct AdImpression {
    std::string adUnitId;
    std::string currency;
    double value = 0;
    std::string adSource;
    std::string adPlacement;
    std::string adCreativeId;
    std::string adFormat;
    std::string adPlatform;
    std::string reviewCreativeId;
    std::string countryCode;
};

class AdImpressionEvent : public TrackingEvent, public AdImpression {
public:
    /// An empty `adPlacement` or `adCreativeId` becomes "not_set".
    explicit AdImpressionEvent(AdImpression impression);

    using TrackingEvent::SetData;

    AdjustAdImpressionEvent ToAdjustAdImpressionEvent() const;
};

} // namespace mahjong
