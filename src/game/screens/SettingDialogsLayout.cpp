/*
 * Lays out the two settings dialogs, the one over a level and the one of the home screen. Both
 * `Build` methods call `BuildFrame`, which works out the dialog's height from the room they ask
 * for, adds the parts they share and hands back the body for their own row. The list and the help
 * buttons are measured down from the top edge, the footer up from the bottom edge, so room above
 * pushes the list down while room below leaves the footer where it is.
 */
#include "game/screens/SettingDialogs.h"
#include "game/skin/Skin.h"

namespace mahjong {

namespace {

// What tells one switch row from another; the measures are the same for all rows and stand in
// `BuildSwitches`.
struct SwitchLook {
    const char* button;
    const char* images; ///< Followed by "On" or "Off".
    const char* icon;
    const char* caption;
};

/// In the order of `SettingDialogBase::Switch`.
constexpr SwitchLook SwitchLooks[] = {
    {"m_BtnMusic", "m_ImgMusic", "icons/music", "k_setting_music"},
    {"m_BtnSound", "m_ImgSound", "icons/sound", "k_setting_sound"},
    {"m_BtnVibration", "m_ImgVibration", "icons/vibration", "k_setting_vibration"},
    {"m_BtnHighlight", "m_ImgHightlight", "icons/highlight", "k_setting_highlight"},
    {"m_BtnAutoFit", "m_ImgAutoFit", "icons/auto_fit", "k_setting_auto_fit"},
};

constexpr float DialogWidth = 960;
constexpr float InnerWidth = 780;
constexpr float HeaderHeight = 150;
constexpr float RowHeight = 124;
constexpr float HelpHeight = 170;
constexpr float FooterHeight = 240;

/// Two buttons side by side span the inner width.
constexpr float HalfWidth = 382;
// (780 - 382) / 2 = 199. Centres at -199 and 199 put the outer edges at 390, half the inner width,
// and leave a gap of 16 between the buttons.
constexpr float HalfX = (InnerWidth - HalfWidth) / 2;

} // namespace

Node& SettingDialogBase::BuildFrame(float roomAbove, float roomBelow)
{
    constexpr float ListHeight = RowHeight * int(SwitchCount);
    const float listTop = HeaderHeight + roomAbove;
    // Going down from the top edge is negative. The buttons sit 6 below the middle of their band:
    // without room above, -150 - 620 - 85 - 6 = -861.
    const float helpY = -listTop - ListHeight - HelpHeight / 2 - 6;
    // The level's dialog comes to 150 + 620 + 170 + 160 + 240 = 1340, the home screen's to 364 +
    // 620 + 170 + 0 + 240 = 1394.
    const float height = listTop + ListHeight + HelpHeight + roomBelow + FooterHeight;

    Node& body = Skin::AddDialog(*this, {DialogWidth, height}, "k_setting_title");
    m_BtnClose = Skin::AddCloseButton(body);
    BuildSwitches(Skin::AddPanel(body, "switches", "skin/inset",
                                 {Anchor::Top, 0, -listTop - ListHeight / 2, InnerWidth, ListHeight}));
    m_BtnHow = Skin::AddButton(body, "m_BtnHow", "k_how_title", Skin::Paper,
                               {Anchor::Top, -HalfX, helpY, HalfWidth, 120}, "icons/help");
    m_BtnContact = Skin::AddButton(body, "m_BtnContact", "k_setting_contact", Skin::Paper,
                                   {Anchor::Top, HalfX, helpY, HalfWidth, 120}, "icons/mail");
    BuildFooter(body);
    return body;
}

void SettingDialogBase::BuildSwitches(Node& list)
{
    for (int which = 0; which < SwitchCount; ++which) {
        // The enum's value picks the entry here and in `m_Switches`, so a new switch must take the
        // same place in the enum and in the table.
        const SwitchLook& look = SwitchLooks[which];
        Node& row = list.AddChild("row").DockTop(RowHeight, RowHeight * float(which));
        // The rule parts a row from the one above it, which the first row doesn't have.
        if (which > 0)
            row.AddChild("rule")
                .At(Anchor::Top, {0, 0})
                .SetSize({InnerWidth - 60, 3})
                .Add<Image>(Skin::Palette::Faded.WithAlpha(0.16f));
        Node& disc = Skin::AddPicture(row, "disc", "skin/round_wood", {Anchor::Left, 76, -2, 100}).Owner();
        Skin::AddPicture(disc, "icon", look.icon, {0, 3, 64});
        Skin::AddLabel(row, "caption", look.caption, Skin::Body.Sized(46).Aligned(Align::Left),
                       {Anchor::Left, 350, 0, 410, 100});

        const Skin::Switch toggle = Skin::AddSwitch(row, look.button, {Anchor::Right, -120, 0});
        // Gives the two pictures names that differ from row to row, such as `m_ImgMusicOn` and
        // `m_ImgMusicOff`.
        toggle.on.Owner().SetName(std::string(look.images) + "On");
        toggle.off.Owner().SetName(std::string(look.images) + "Off");
        // `wasOn` isn't given and so becomes false; building the rows reads no setting.
        m_Switches[which] = {toggle.button, toggle.on, toggle.off};
    }
}

void SettingDialogBase::BuildFooter(Node& body)
{
    m_BtnService = Skin::AddLink(body, "m_BtnService", "k_terms", {Anchor::Bottom, -HalfX, 182});
    m_BtnPrivacy = Skin::AddLink(body, "m_BtnPrivacy", "k_privacy", {Anchor::Bottom, HalfX, 182});
    m_LabelVersion = Skin::AddLabel(body, "m_LabelVersion", {}, Skin::Note, {Anchor::Bottom, 0, 120, 600});
}

void SettingDialog::Build()
{
    constexpr float RowRoom = 160;
    // 240 + 80 + 4 = 324. At a height of 130 the buttons reach from 259 to 389, within the 240 to
    // 400 that `BuildFrame` left free.
    constexpr float RowY = FooterHeight + RowRoom / 2 + 4;
    Node& body = BuildFrame(0, RowRoom);
    m_BtnRestart = Skin::AddButton(body, "m_BtnRestart", "k_setting_restart", Skin::Red,
                                   {Anchor::Bottom, -HalfX, RowY, HalfWidth, 130}, "icons/retry");
    m_BtnContinue = Skin::AddButton(body, "m_BtnContinue", "k_continue", Skin::Green,
                                    {Anchor::Bottom, HalfX, RowY, HalfWidth, 130}, "icons/play");
}

void SettingHomeDialog::Build()
{
    constexpr float ProfileHeight = 190;
    // The 24 part the profile from the switches: it ends 340 below the top edge and the list
    // begins at 364.
    Node& body = BuildFrame(ProfileHeight + 24, 0);
    Node& profile =
        Skin::AddGroup(body, "profile", {Anchor::Top, 0, -HeaderHeight - ProfileHeight / 2, InnerWidth, ProfileHeight});

    m_BtnHead = Skin::AddPictureButton(profile, "m_BtnHead", {}, {Anchor::Left, 96, 0, 176});
    m_ImgHead = Skin::AddPortrait(m_BtnHead->Owner(), "m_ImgHead", {0, 0, 170});
    m_ImgHeadPoint = Skin::AddRedDot(m_BtnHead->Owner(), "m_ImgHeadPoint", {Anchor::TopRight, -8, -8});

    // Half of 568 is 284, so the field ends flush with the profile's right edge. It begins at 780
    // - 568 = 212, clear of the picture, which ends at 184.
    m_BtnName = Skin::AddPictureButton(profile, "m_BtnName", "skin/input", {Anchor::Right, -284, 0, 568, 130});
    // The name's box ends 178 right of the field's middle and the pencil begins at 184, so the two
    // don't overlap.
    m_LabelName = Skin::AddNameLabel(m_BtnName->Owner(), "m_LabelName", Skin::Body.Sized(52).Aligned(Align::Left),
                                     {-38, 0, 432, 104});
    Skin::AddPicture(m_BtnName->Owner(), "pencil", "icons/pencil", {Anchor::Right, -62, 0, 76});
}

} // namespace mahjong
