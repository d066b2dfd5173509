#include "game/activity/ActHomeItem.h"

#include "engine/ui/Layout.h"
#include "game/skin/Skin.h"

namespace mahjong {

using namespace Skin;

void ActHomeItem::Build()
{
    m_CanvasGroup = Owner().SetSize({230, 250}).Add<CanvasGroup>();
    m_Btn = AddPictureButton(Owner(), "m_Btn", {}, {});
    Node& face = m_Btn->Owner();
    m_EffectParent = AddGroup(face, "m_EffectParent", {0, 14, 224});
    m_LockObj = AddPicture(face, "m_LockObj", "icons/lock", {70, 84, 76}).Owner();

    // The plate widens from a countdown to a season's name.
    Node& plate = AddPanel(face, "plate", "skin/pill", {0, -90, 220, 64});
    plate.Add<HorizontalLayout>().SetPadding({.left = 24, .right = 24});
    plate.Add<ContentSizeFitter>(Fit::Width);
    m_ActText = AddLabel(plate, "m_ActText", {}, LightNote.Outlined(Color::Clear())).SetWrap(false).SetBestFit({});
    m_ActText->Owner().Add<ContentSizeFitter>(Fit::Width);
}

} // namespace mahjong
