/// When to ask the player for a rating, and when five stars lead on to the store's own review.
#pragma once

#include "foundation/util/Singleton.h"

namespace mahjong {

class RateController : public Singleton<RateController> {
public:
    /// For each won main level, with the level that comes next. `mask` keeps the player's taps off the success dialog;
    /// it is hidden at once, or when the rating dialog opens.
    void ShowRate(int level, bool delayed, Ref<Node> mask);

    /// The player gave five stars: the store's review follows after some more wins.
    void OpenSystemRate();

    /// The store's review has been requested, so the player is never asked again.
    bool IsRateComplete() const;
    void SetRateState();

    /// Enough days have passed since the player was last asked.
    bool IsAllowOpenRate() const;
    void SetRateOpenTime();

private:
    void CountTowardsSystemRate();

    bool isSystemRate = false;       ///< The store's review is pending. Forgotten when the game ends.
    int systemRateIntervalLevel = 0; ///< Wins counted since it became pending.
};

} // namespace mahjong
