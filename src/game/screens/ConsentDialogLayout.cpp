/*
 * Lays out the consent dialog and fills in the buttons that OnShow attaches its listeners to, so
 * Build has to run before the dialog is shown.
 */
#include "game/screens/ConsentDialog.h"
#include "game/skin/Skin.h"

namespace mahjong {

void ConsentDialog::Build()
{
    Node& body = Skin::AddDialog(*this, {920, 1180}, "k_consent_title");
    UiType = UIType::UpDailog;
    // The disc goes in before the shield, which is smaller, 104 against 170, and lies on top of
    // it.
    Skin::AddPicture(body, "disc", "skin/round_wood", {0, 365, 170});
    Skin::AddPicture(body, "icon", "icons/shield", {0, 371, 104});
    Skin::AddLabel(body, "question", "k_consent_question", Skin::Body, {0, 165, 730, 200});
    Skin::AddLabel(body, "note", "k_consent_note", Skin::Note, {0, 35, 730, 60});
    m_BtnAgree = Skin::AddButton(body, "m_BtnAgree", "k_consent_agree", Skin::Green, {0, -105, 560, 150});
    m_BtnDecline = Skin::AddButton(body, "m_BtnDecline", "k_consent_decline", Skin::Paper, {0, -270, 560, 150});
    m_BtnPrivacy = Skin::AddLink(body, "m_BtnPrivacy", "k_privacy", {0, -420, 560, 120});
}

} // namespace mahjong
