/// The only way the game shows a full-screen ad: covers the screen for half a second, then closes and asks for the ad.
/// From the moment it shows until the ad is resolved, no panel takes a tap or the back key.
#pragma once

#include "foundation/panels/UIBase.h"

#include <memory>
#include <string>

namespace mahjong {

/// Parameters: whether the ad is a rewarded one, its placement, and maybe the `Action` that grants the reward and the
/// one that records it as owed.
class AdShortDialog : public UIBase {
public:
    /// Opens it for a rewarded ad, or says in a toast that there is none. `grant` runs once the ad has closed, if it
    /// paid; `owe` runs the moment it pays, so that a reward can be kept should the game end before the close.
    static void OfferReward(const std::string& placement, Action grant, Action owe = {});

    void Build();
    void HandleBackButtonPress() override {}

protected:
    void OnShow(const PanelParams& params) override;
    void OnApplicationPause(bool paused) override;
    void OnClosing() override;

private:
    class Showing;

    void ShowAd();

    std::shared_ptr<Showing> m_Showing; ///< Handed on to the ad's callbacks, which outlive the panel.
};

} // namespace mahjong
