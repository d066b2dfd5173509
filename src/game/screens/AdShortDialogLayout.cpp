#include "game/screens/AdShortDialog.h"
#include "game/skin/Skin.h"

namespace mahjong {

void AdShortDialog::Build()
{
    // It has no way out of its own: the ad takes its place at once.
    UiType = UIType::UpDailog;
    Skin::AddDim(Owner(), "dim", 0.8f);
    Node& plaque = Skin::AddPanel(Owner(), "plaque", "skin/panel_wood", {0, 0, 700, 220});
    Skin::AddIconLabel(plaque, "face", "icons/video", "k_ad_coming", Skin::LightHeading.Sized(54), {0, 4, 600, 100});
    SetAlpha(Owner(), 0);
    FadeTo(Owner(), 1, 0.15s);
}

} // namespace mahjong
