/// The game's remote-configuration keys. Each answers with its default until analytics is ready.
#pragma once

#include "foundation/util/Singleton.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mahjong {

namespace RemoteConfigConst {

inline constexpr const char* remote_rate_is_launch = "remote_rate_is_launch";
inline constexpr const char* remote_rate_inAppReview_level_interval = "remote_rate_inAppReview_level_interval";
inline constexpr const char* remote_rate_again_interval = "remote_rate_again_interval";
inline constexpr const char* remote_auto_pause = "remote_auto_pause";
inline constexpr const char* remote_interstitial_enable = "remote_interstitial_enable";
inline constexpr const char* remote_first_ads_enable = "remote_first_ads_enable";

} // namespace RemoteConfigConst

class RemoteConfigManager : public Singleton<RemoteConfigManager> {
public:
    bool GetInAppViewIsLaunch() const;           ///< The review prompt is switched on.
    std::int64_t GetInAppReviewInterval() const; ///< Levels between review prompts.
    std::int64_t GetAgainRateDay() const;        ///< Days before the rate dialog may ask again.
    std::int64_t GetAutoPause() const;           ///< 1 opens the pause dialog on a return from the background.
    std::int64_t GetInterstitialLevel() const;   ///< Main levels up to this one show no interstitial.
    bool GetRemoteFirstAdsEnable() const;        ///< Ads may play during the very first launch.

    /// Each key with its default.
    const std::vector<std::pair<std::string, int>> m_RemoteConfigDics{
        {RemoteConfigConst::remote_rate_is_launch, 0},
        {RemoteConfigConst::remote_rate_inAppReview_level_interval, 1},
        {RemoteConfigConst::remote_rate_again_interval, 7},
        {RemoteConfigConst::remote_auto_pause, 2},
        {RemoteConfigConst::remote_interstitial_enable, 6},
        {RemoteConfigConst::remote_first_ads_enable, 1}};

private:
    std::int64_t Value(const char* key) const;
};

} // namespace mahjong
