/*
 * Builds the picture dialog and the name dialog. The picture grid gets one button for each head
 * sprite in DataManager, in the same order, and the name box caps the length, while the shortest
 * length is checked on confirming.
 */
#include "engine/text/Localization.h"
#include "engine/ui/Layout.h"
#include "foundation/widgets/InputFieldNoEmoji.h"
#include "game/data/DataManager.h"
#include "game/screens/ProfileDialogs.h"
#include "game/skin/Skin.h"
#include "game/startup/GameManager.h"

namespace mahjong {

void PlayerHeadDialog::Build()
{
    constexpr float Side = 164;
    Node& body = Skin::AddDialog(*this, {1000, 920}, "k_profile_head_title");
    m_BtnClose = Skin::AddCloseButton(body);

    Node& tray = Skin::AddPanel(body, "tray", "skin/inset", {0, 75, 830, 460});
    Node& grid = Skin::AddGroup(tray, "grid", {0, 0, 780, 372});
    // Four cells of 164 with gaps of 36 take 764 of the 780 width, and two rows with a gap of 44
    // take exactly 372. More than eight pictures would need a taller grid.
    grid.Add<GridLayout>(Vec2(Side, Side), Vec2(36, 44));
    for (std::size_t index = 0; index < DataManager::Instance()->Sprites().m_PlayerHeadLists.size(); ++index) {
        ButtonTouchEffect& button = Skin::AddPictureButton(grid, Format("head_{0}", index), {}, {0, 0, Side});
        // Left empty here: OnShow finds this child by name and sets its sprite, and Select finds
        // the frame and the selection below, so the three names must match those lookups.
        Skin::AddPicture(button.Owner(), "img_icon", {}, {0, 0, Side});
        Skin::AddPicture(button.Owner(), "img_no_select", "skin/head_frame", {0, 0, Side * 1.08f});
        Skin::AddSelection(button.Owner(), "img_select");
        m_HeadIconLists.emplace_back(button);
    }
    m_BtnConfirm = Skin::AddButton(body, "m_BtnConfirm", "k_profile_save", Skin::Green, {0, -275, 560, 150});
}

void PlayerNameDialog::Build()
{
    // Feeds both the hint and the limit, so the two cannot drift apart.
    constexpr int LongestName = 12;
    Node& body = Skin::AddDialog(*this, {900, 740}, "k_profile_name_title");
    m_BtnClose = Skin::AddCloseButton(body);
    Skin::AddLabel(body, "note", "k_profile_name_des", Skin::Body, {0, 160, 720, 120});
    m_InputPlayerName =
        Skin::AddInputBox(body, "m_InputPlayerName", Localize("k_profile_name_hint", LongestName), {0, 15, 700, 130})
            .SetLetterLimit(LongestName);
    // A refusal brings a message, so the player learns why the text was not taken.
    m_InputPlayerName->Owner().Add<InputFieldNoEmoji>().UndrawnRefused.Add(
        Bind(this, [] { GameManager::Instance()->ShowMessage(Localize("k_profile_name_undrawn")); }));
    m_BtnConfirm = Skin::AddButton(body, "m_BtnConfirm", "k_profile_save", Skin::Green, {0, -180, 560, 150});
}

} // namespace mahjong
