/*
 * Lays out the exit dialog and sets the three buttons that OnShow later wires, so it has to run
 * first.
 */
#include "game/screens/ExitDialog.h"
#include "game/skin/Skin.h"

namespace mahjong {

void ExitDialog::Build()
{
    Node& body = Skin::AddDialog(*this, {880, 1040}, "k_exit_title");
    m_BtnClose = Skin::AddCloseButton(body);
    Skin::AddPicture(body, "tea", "dialogs/tea", {0, 225});
    Skin::AddLabel(body, "question", "k_exit_des", Skin::Body.Sized(46), {0, -5, 700, 140});
    // Staying is the green, taller button, 150 against 130, and sits above the one that quits.
    m_BtnCancel = Skin::AddButton(body, "m_BtnCancel", "k_exit_stay", Skin::Green, {0, -175, 560, 150});
    m_BtnExit = Skin::AddButton(body, "m_BtnExit", "k_exit", Skin::Paper, {0, -335, 560, 130}, "icons/exit");
}

} // namespace mahjong
