/*
 * Builds the invitation's widgets and keeps those that the dialog's code fills or listens to.
 */
#include "game/activity/ActStartDialog.h"

#include "game/skin/Skin.h"

namespace mahjong {

using namespace Skin;

// Must run before OnCreate, which uses the buttons, the texts and the icon straight away.
void ActStartDialog::Build()
{
    Node& body = AddDialog(*this, {920, 1240});
    m_TitleText = AddTitle(body, "m_TitleText");
    m_CloseBtn = AddCloseButton(body);

    AddRays(body, "rays", {0, 260, 640}, Palette::Gold);
    m_Icon = AddPicture(body, "m_Icon", {}, {0, 270, 480, 420});
    Bob(m_Icon->Owner(), 8);
    AddSparkles(body, "sparkles", {0, 270, 560, 380});
    // Only the pill's label is kept, because RefreshTime changes nothing else on it.
    m_TimeText = AddPill(body, "time", "icons/clock", {}, {0, 30, 340, 76}).label;

    m_SubText = AddLabel(body, "m_SubText", {}, Heading.Sized(50).Colored(Palette::Lacquer), {0, -100, 720, 140});
    AddLabel(body, "description", "k_act_open_desc", Body.Sized(40), {0, -240, 700, 120});
    m_PlayBtn = AddButton(body, "m_PlayBtn", "k_play", Green, {0, -430, 560, 150});
}

} // namespace mahjong
