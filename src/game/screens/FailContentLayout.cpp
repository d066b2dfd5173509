/*
 * Lays out the fail dialog. Whatever depends on the player's shuffles is left blank here, and
 * OnShow fills it in.
 */
#include "game/screens/FailContent.h"
#include "game/skin/Skin.h"

namespace mahjong {

void FailContent::Build()
{
    Node& body = Skin::AddDialog(*this, {940, 1120}, "k_level_end_fail_title");
    m_BtnClose = Skin::AddCloseButton(body);
    Skin::AddRays(body, "rays", {0, 260, 460}, Skin::Palette::Gold);
    Skin::Bob(Skin::AddPicture(body, "picture", "icons/prop_shuffle", {0, 254, 280}).Owner());
    Skin::AddLabel(body, "advice", "k_level_end_fail_desc", Skin::Body, {0, 10, 740, 150});

    // Both looks of the button are built into one: the video icon for the ad and the badge for the
    // count. OnShow shows one and hides the other, so the caption, icon and badge are kept in
    // members.
    m_BtnRevive = Skin::AddButton(body, "m_BtnRevive", {}, Skin::Green, {0, -185, 640, 160}, "icons/video");
    m_LabelUse = Skin::CaptionOf(*m_BtnRevive);
    m_ImgAd = Skin::IconOf(*m_BtnRevive).Owner();
    const Skin::Badge count = Skin::AddBadge(m_BtnRevive->Owner(), "m_CtnNum", {});
    m_CtnNum = count.plate;
    m_LabelNum = count.label;
    m_BtnRetry =
        Skin::AddButton(body, "m_BtnRetry", "k_level_end_btn_retry", Skin::Wood, {0, -370, 640, 150}, "icons/retry");
}

} // namespace mahjong
