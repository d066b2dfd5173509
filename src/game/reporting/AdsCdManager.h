/// Paces interstitials, and keeps ads off during the very first launch unless remote configuration allows them.
#pragma once

#include "foundation/util/Singleton.h"

namespace mahjong {

class AdsCdManager : public Component, public SceneInstance<AdsCdManager> {
public:
    static constexpr Seconds CoolDown = 45s;

    /// Whether banners and interstitials may be shown in this run.
    bool IsPlayAd() const;

    bool IsPlayInterstitialAd() const { return m_InterstitialAdCD >= CoolDown; }
    void ResetInterstitialCd() { m_InterstitialAdCD = 0s; }

    bool m_IsFirstLaunch = false;

protected:
    void OnUpdate() override;

private:
    Seconds m_InterstitialAdCD = CoolDown; ///< Game time since the last attempt.
};

} // namespace mahjong
