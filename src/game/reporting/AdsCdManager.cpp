/*
 * Answers whether ads may run in this launch, and adds up the frame times that
 * IsPlayInterstitialAd compares with the cooldown.
 */
#include "game/reporting/AdsCdManager.h"

#include "core/Format.h"
#include "core/Log.h"
#include "engine/Time.h"
#include "game/reporting/RemoteConfigManager.h"

namespace mahjong {

bool AdsCdManager::IsPlayAd() const
{
    const bool allowedAtFirst = RemoteConfigManager::Instance().GetRemoteFirstAdsEnable();
    Log::Info(Format("是否为第一次启动: {0},云控的值是否启动广告播放:{1}", m_IsFirstLaunch, allowedAtFirst));
    // False only on a first launch without remote permission.
    return !m_IsFirstLaunch || allowedAtFirst;
}

void AdsCdManager::OnUpdate()
{
    m_InterstitialAdCD += Time::Delta();
}

} // namespace mahjong
