#include "foundation/widgets/HyperlinkText.h"
#include "game/screens/PrivacyDialog.h"
#include "game/skin/Skin.h"

namespace mahjong {

void PrivacyDialog::Build()
{
    Node& body = Skin::AddDialog(*this, {920, 1000}, "k_privacy_title");
    Skin::AddPicture(body, "logo", "logo/logo", {0, 225, 440});
    m_LabelContent = Skin::AddGroup(body, "m_LabelContent", {0, -70, 720, 290}).Add<HyperlinkText>();
    Skin::ApplyStyle(*m_LabelContent, Skin::Body.Sized(48)).SetLineSpacing(1.15f);
    m_LabelContent->SetLinkReach({20, 70}); // A fingertip's height for each link, even with the other on the next line.
    m_BtnConfirm = Skin::AddButton(body, "m_BtnConfirm", "k_privacy_accept", Skin::Green, {0, -315, 560, 150});
}

} // namespace mahjong
