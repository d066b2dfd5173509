/*
 * Answers each typed getter through one lookup, which takes the key's default from the table in
 * the header and asks Firebase for a value only once it is ready.
 */
#include "game/reporting/RemoteConfigManager.h"

#include "services/NuboSDKStart.h"
#include "services/remote/NuboSDKRemote.h"

#include <algorithm>

namespace mahjong {

std::int64_t RemoteConfigManager::Value(const char* key) const
{
    // The result of the search is used unchecked, so a key passed here must have an entry in
    // `m_RemoteConfigDics`.
    const int fallback = std::ranges::find(m_RemoteConfigDics, key, &std::pair<std::string, int>::first)->second;
    return NuboSDK::IsFirebaseReady() ? NuboSDK::GetRemoteLong(key, fallback) : fallback;
}

bool RemoteConfigManager::GetInAppViewIsLaunch() const
{
    // Any value but 1 counts as off, including the default of 0.
    return Value(RemoteConfigConst::remote_rate_is_launch) == 1;
}

std::int64_t RemoteConfigManager::GetInAppReviewInterval() const
{
    return Value(RemoteConfigConst::remote_rate_inAppReview_level_interval);
}

std::int64_t RemoteConfigManager::GetAgainRateDay() const
{
    return Value(RemoteConfigConst::remote_rate_again_interval);
}

std::int64_t RemoteConfigManager::GetAutoPause() const
{
    return Value(RemoteConfigConst::remote_auto_pause);
}

std::int64_t RemoteConfigManager::GetInterstitialLevel() const
{
    return Value(RemoteConfigConst::remote_interstitial_enable);
}

bool RemoteConfigManager::GetRemoteFirstAdsEnable() const
{
    return Value(RemoteConfigConst::remote_first_ads_enable) == 1;
}

} // namespace mahjong
