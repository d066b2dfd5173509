/// What the player has consented to.
#pragma once

#include "providers/AnalyticsProviders.h"

namespace mahjong {

struct ConsentData {
    bool IsEea = false;
    ConsentMap Consents; ///< Empty outside the EEA.

    bool operator==(const ConsentData&) const = default;
};

} // namespace mahjong
