/// The looks of the sign-in dialog and its seven gifts.
#include "core/Format.h"
#include "engine/effects/Animator.h"
#include "game/data/DataManager.h"
#include "game/signin/SignInDialog.h"
#include "game/signin/SignItem.h"
#include "game/skin/Skin.h"

namespace mahjong {

namespace {

constexpr Vec2 CellSize{256, 310};
// The distance between cell centres, 20 more than the cell's size each way, which is the gap
// between neighbours.
constexpr Vec2 CellPitch{276, 330};
constexpr int Columns = 3;
constexpr float TagHeight = 70;

// Takes one or two rewards: an empty list would be read past its end, and a third reward would not
// be shown. In the model's table only day 6 has two.
void AddProps(Node& gift, const std::vector<RewardInfo>& rewards)
{
    if (rewards.size() == 1) {
        Skin::AddRewardItem(gift, "prop", rewards[0], {-4, 2, 196});
        return;
    }
    // Apart far enough that neither count reaches into the other picture.
    Skin::AddRewardItem(gift, "prop", rewards[0], {-62, 34, 120});
    Skin::AddRewardItem(gift, "prop", rewards[1], {62, -32, 120});
}

void AddBackgroundSample(Node& gift)
{
    // `at` throws if the table has no background with this id, so shortening the table breaks the
    // build of this dialog.
    const BgTheme& theme = DataManager::Instance()->Sprites().m_BgThemeLists.at(SignInModel::ThemeBgID);
    Node& sample = Skin::AddGroup(gift, "sample", {0, 28, 172, 120});
    sample.Add<Image>(theme.Preview).SetType(ImageType::Cover);
    Skin::AddPicture(sample, "emblem", "signin/emblem");
    Skin::AddPicture(sample, "scroll", "signin/scroll");
    Skin::AddLabel(gift, "caption", "k_sign_in_background", Skin::Body.Sized(38), {0, -80, 236});
}

void AddTileSample(Node& gift)
{
    constexpr std::array Faces{101, 19, 32};
    const CardTheme& style = DataManager::Instance()->Sprites().m_TileLists.at(SignInModel::ThemeTileID);
    // The tiles are centred at -306, -170 and -34. The last ends at 35, and the caption, 330 wide
    // around 215, begins at 50. This row fits only the wide cell of the last day.
    for (std::size_t i = 0; i < Faces.size(); ++i)
        Skin::AddPicture(gift, "tile", {}, {136 * float(i) - 306, 2, 138, 175}).SetSprite(style.Face(Faces[i]));
    Skin::AddSparkles(gift, "sparkles", {-165, 0, 400, 170});
    Skin::AddLabel(gift, "caption", "k_sign_in_tiles", Skin::Heading.Colored(Skin::Palette::Lacquer),
                   {215, 2, 330, 150});
}

/// A broad gold border that shows around the card.
Node& AddHalo(Node& cell, std::string name)
{
    // The negative margins push the border out beyond the cell, and the card added later covers
    // its middle.
    return Skin::Pulse(Skin::AddPanel(cell, std::move(name), "signin/halo").Stretch({-24, -17, -24, -22}), 1.02f);
}

/// Washes the gift out and stamps it.
Node& AddClaimedMark(Node& cell, std::string name)
{
    Node& mark = Skin::AddPanel(cell, std::move(name), "skin/card_done").SetActive(false);
    // Below full opacity, so that the claimed gift still shows through faintly.
    mark.Get<Image>()->SetAlpha(0.68f);
    Skin::AddPicture(mark, "stamp", "signin/stamp", {0, -26});
    return mark;
}

} // namespace

// Builds one gift from the back to the front: halo, card, green card, gift, claimed marks, tag.
// The order of the calls is the order of drawing, so a part moved up here can vanish behind the
// card. The owner must have its final size beforehand, as the button copies it.
void SignItem::Build(int day)
{
    const bool givesTheme = day == SignInModel::ThemeBgDay || day == SignInModel::ThemeTileDay;
    m_BtnClick = Skin::AddPictureButton(Owner(), "m_BtnClick", {}, {0, 0, Owner().Size().x, Owner().Size().y});
    Node& cell = m_BtnClick->Owner();
    m_CtnSelect = AddHalo(cell, "m_CtnSelect");
    Skin::AddPanel(cell, "card", givesTheme ? "skin/card_gold" : "skin/card");
    m_CtnReady = Skin::AddPanel(cell, "m_CtnReady", "skin/card_green");

    // Moves the gift down by 31, half the tag's height less 4, to centre it in the space below the
    // tag.
    Node& gift = Skin::AddGroup(cell, "gift", {0, -TagHeight / 2 + 4});
    // The theme days have to be sorted out first: `m_RewardInfoDics` has no entry for them, and
    // `at` would throw.
    if (day == SignInModel::ThemeBgDay)
        AddBackgroundSample(gift);
    else if (day == SignInModel::ThemeTileDay)
        AddTileSample(gift);
    else
        AddProps(gift, SignInModel::Instance().m_RewardInfoDics.at(day));

    m_CtnOk = AddClaimedMark(cell, "m_CtnOk");
    // A second mark with the same look as `m_CtnOk`, but with a clip that brings the stamp down
    // from 2.2 times its size in a quarter of a second.
    m_CtnOkAni = AddClaimedMark(cell, "m_CtnOkAni");
    m_CtnOkAni->Add<Animator>().SetDefaultClip([stamp = Ref(m_CtnOkAni->Find("stamp"))](Sequence clip) {
        stamp->SetScale(2.2f);
        clip.Append(ScaleTo(stamp, 1.0f, 0.25s).SetEase(Ease::InQuad));
    });

    Node& tag = Skin::AddPanel(cell, "tag", "signin/tag").DockTop(TagHeight + 8);
    m_LabelTitle = Skin::AddLabel(tag, "m_LabelTitle", {}, Skin::CaptionStyle(Skin::Red).Sized(42), {0, 4, 220});
}

void SignInDialog::Build()
{
    Node& body = Skin::AddDialog(*this, {1000, 1500}, "k_sign_in_title");
    m_BtnClose = Skin::AddCloseButton(body);
    Skin::AddLabel(body, "description", "k_sign_in_desc", Skin::Body.Sized(42), {0, 578, 820});

    for (int i = 0; i < SignInModel::DayCount; ++i) {
        Node& cell = body.AddChild(Format("day_{0}", i + 1)).SetSize(CellSize);
        // Three to a row, with the middle column at x 0. Day 5 has i = 4: column 1 gives x 0, and
        // row 1 gives y 366 - 330 = 36.
        cell.At({CellPitch.x * float(i % Columns - 1), 366 - CellPitch.y * float(i / Columns)});
        // The last day would stand alone in the third row, so it spans all three columns: 2 * 276
        // + 256 = 808. At a height of 300 and y -289 its top is at -139, which keeps the gap of 20
        // below the second row.
        if (i + 1 == SignInModel::DayCount)
            cell.SetSize({2 * CellPitch.x + CellSize.x, 300}).At({0, -289});
        m_SignItemLists[i] = cell.Add<SignItem>();
        // Must follow the sizing above, since the item reads its owner's size. Days count from 1
        // and the array from 0.
        m_SignItemLists[i]->Build(i + 1);
    }

    // The button has no picture of its own. Its two looks lie on the same spot, and both are
    // visible until `Select` shows one and hides the other.
    m_BtnGet = Skin::AddPictureButton(body, "m_BtnGet", {}, {0, -556, 560, 150});
    const auto addLook = [this](std::string name, std::string_view sprite, Skin::ButtonColor color) -> Node& {
        Node& look = Skin::AddPanel(m_BtnGet->Owner(), std::move(name), sprite);
        Skin::AddLabel(look, "caption", "k_sign_in_get", Skin::CaptionStyle(color), {0, 8, 480});
        return look;
    };
    m_ImgGetOn = addLook("on", "skin/button_green", Skin::Green);
    m_ImgGetOff = addLook("off", "skin/button_disabled", Skin::Disabled);
}

} // namespace mahjong
