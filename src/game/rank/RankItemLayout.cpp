/*
 * Builds the leaderboard's rows from skin parts and styles them. Both kinds share BuildRow, which
 * lays the parts out from the row's width, and ApplyStyle, which sets what depends on the row's
 * owner and place. The big row adds a chest and a play button, the small one a root node and the
 * clips that move it.
 */
#include "core/Format.h"
#include "engine/effects/Animator.h"
#include "engine/resources/Resources.h"
#include "game/rank/RankItem.h"
#include "game/skin/Skin.h"

#include <algorithm>
#include <array>

namespace mahjong {

namespace {

struct RowStyle {
    const char* background;
    const char* scoreBackground;
    Color text;
};

constexpr RowStyle BotStyle{"skin/card", "skin/inset", Skin::Palette::Wood};
constexpr RowStyle SelfStyle{"skin/card_green", "skin/pill_paper", Skin::Palette::Jade};

/// Of the number on the gold, silver and bronze medals.
constexpr std::array MedalInks{Color::Hex(0x6b3505), Color::Hex(0x2f3f52), Color::Hex(0x431b06)};

constexpr float NameLeft = 264;
constexpr float NameGap = 10; ///< Between the end of a long name and what comes after it.
// Measured from the row's right edge: the goal icon, 92 wide and centred at -184, reaches out to
// exactly 230.
constexpr float ScoreRoom = 230;
constexpr float Lift = 4; ///< A card's face lies this far above its centre.

} // namespace

std::string_view RankChestColorOf(int place)
{
    constexpr std::array<std::string_view, 4> Colors{"red", "purple", "blue", "wood"};
    // Place 1 gives red, and from 4 on every place gives wood. The clamp keeps the index in range,
    // so 0 gives red as well.
    return Colors[std::clamp<std::size_t>(place, 1, Colors.size()) - 1];
}

const Sprite* RankChestOf(int place)
{
    return Resources::LoadSprite(Format("chests/closed_{0}", RankChestColorOf(place)));
}

void RankItem::BuildRow(Node& row, float roomOnRight)
{
    // The small row leaves 824 - 264 - 230 - 0 - 10 = 320 for the name, the big one 1000 - 264 -
    // 230 - 130 - 10 = 366.
    const float nameWidth = row.Size().x - NameLeft - ScoreRoom - roomOnRight - NameGap;
    m_ImgBg = Skin::AddPanel(row, "m_ImgBg", BotStyle.background).Get<Image>();
    m_ImgTou = Skin::AddPicture(row, "m_ImgTou", "contest/medal_1", {Anchor::Left, 78, Lift, 124});
    m_LabelNum = Skin::AddLabel(row, "m_LabelNum", {}, Skin::Number, {Anchor::Left, 78, Lift + 4, 112}).SetWrap(false);
    m_ImgHead = Skin::AddPortrait(row, "m_ImgHead", {Anchor::Left, 196, Lift, 100});
    // The widest name that the name dialog takes keeps whole in the narrowest row, the after-level dialog's.
    m_LabelName = Skin::AddNameLabel(row, "m_LabelName", Skin::Body.Aligned(Align::Left),
                                     {Anchor::Left, NameLeft + nameWidth / 2, Lift, nameWidth, 104});
    m_ImgScoreBg =
        Skin::AddPicture(row, "m_ImgScoreBg", BotStyle.scoreBackground, {Anchor::Right, -112, Lift, 172, 76});
    m_LabelScore = Skin::AddLabel(row, "m_LabelScore", {}, Skin::Number.Sized(46), {Anchor::Right, -88, Lift + 1, 108})
                       .SetWrap(false);
    m_ImgIcon = Skin::AddPicture(row, "m_ImgIcon", {}, {Anchor::Right, -184, Lift, 92});
}

void RankItem::ApplyStyle()
{
    const RowStyle& style = m_Data.IsSelf() ? SelfStyle : BotStyle;
    m_ImgBg->SetSprite(Resources::LoadSprite(style.background));
    m_ImgScoreBg->SetSprite(Resources::LoadSprite(style.scoreBackground));
    m_LabelName->SetColor(style.text);
    m_LabelScore->SetColor(style.text);

    const bool hasMedal = m_Rank <= RankConst::MedalPlaces;
    // The index needs a place of 1 or more, which Draw gives for any index from 0. On a medal, the
    // ink replaces the player's own colour too.
    m_LabelNum->SetColor(hasMedal ? MedalInks[m_Rank - 1] : style.text);
    if (hasMedal)
        m_ImgTou->SetSprite(Resources::LoadSprite("contest/medal_" + std::to_string(m_Rank)));
}

void RankBigItem::Build()
{
    constexpr float PrizeRoom = 130;
    // Centred at -299 and 120 wide, it fits the room that BuildRow keeps free between name and
    // score. The chest and the play button can share it, since Init never shows both.
    const Skin::Place prize{Anchor::Right, -ScoreRoom - PrizeRoom / 2 - 4, Lift, 120};
    Node& row = Owner().SetSize(Size);
    BuildRow(row, PrizeRoom);
    m_ImgReward = Skin::AddPicture(row, "m_ImgReward", {}, prize);
    m_BtnClick = Skin::AddPictureButton(row, "m_BtnClick", {}, {});
    Node& play = Skin::AddPicture(m_BtnClick->Owner(), "play", "skin/round_green", prize).Owner();
    Skin::AddPicture(Skin::Pulse(play), "icon", "icons/play", {3, 3, 76});
}

void RankSmallItem::Build()
{
    // The clips and the alpha act on this child, so the owner keeps its own scale in the list.
    m_Root = Skin::AddGroup(Owner().SetSize(Size), "m_Root");
    BuildRow(*m_Root, 0);
    m_Animator = Owner().Add<Animator>();
    m_Animator->SetEnabled(false);
    // Must follow BuildRow, because the clips capture m_Root and m_LabelNum as they are at this
    // point.
    BuildAnimations();
}

/// The row rises off the list, and at "Done" drops into its new place.
void RankSmallItem::BuildAnimations()
{
    m_Animator->SetDefaultClip(
        [root = m_Root](Sequence clip) { clip.Append(ScaleTo(root, 1.09f, 0.4s).SetEase(Ease::OutBack)); });
    // Join runs beside the step before it, so the clip takes 0.3 + 0.2 + 0.25 = 0.75 s, with the
    // burst once the row is down. Row and number both end at scale 1, level with the other rows.
    m_Animator->AddClip("Done", [root = m_Root, number = m_LabelNum](Sequence clip) {
        clip.Append(ScaleTo(root, 0.97f, 0.3s).SetEase(Ease::InBack))
            .AppendCallback([number] {
                Skin::PlayBurst(number->Owner(), {0, 0, 420});
            })
            .Append(ScaleTo(root, 1.0f, 0.2s))
            .Join(ScaleTo(number, 1.5f, 0.2s))
            .Append(ScaleTo(number, 1.0f, 0.25s));
    });
}

} // namespace mahjong
