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

    // The entry stands at the screen's edge, so the plate grows downwards for a name too long for one line.
    Node& plate = AddPanel(face, "plate", "skin/pill", {0, -56, 226, 64}).SetPivot(Anchor::Top);
    plate.Add<VerticalLayout>().SetPadding({.bottom = 10, .top = 8});
    plate.Add<ContentSizeFitter>(Fit::Height);
    m_ActText = AddLabel(plate, "m_ActText", {}, LightNote.Outlined(Color::Clear()), {0, 0, 200}).SetBestFit({});
    m_ActText->Owner().Add<ContentSizeFitter>(Fit::Height);
}

} // namespace mahjong
