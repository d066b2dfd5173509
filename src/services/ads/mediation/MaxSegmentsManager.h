/// Describes the player to the mediation service in five numbers.
#pragma once

#include "core/DateTime.h"

#include <string>

namespace mahjong {

class IMediationService;

struct MaxSegmentsProfile {
    std::string buildNumberStr;
    std::string osVersionStr;
    DateTime firstInstallDate{1970, 1, 1};
    std::string networkStatus;
    DateTime previousFbAdRevenueDate{1970, 1, 1};
};

namespace MaxSegmentsManager {

enum class SegmentKey {
    Default = 0,
    BuildNumber = 6,
    OSVersion = 7,
    LT = 9,
    Connection = 10,
    FBAdPreviousRevenue = 11
};

/// Works the segments out as of now and hands them over.
void Apply(const MaxSegmentsProfile& profile, IMediationService& mediation);

} // namespace MaxSegmentsManager
} // namespace mahjong
