/*
 * Builds the screen after a won level in the state from which its animations start: the score
 * small and transparent, the bar at scale 0, the button transparent and closed to taps. `Build`
 * must therefore run before `OnShow`, which sets those parts in motion, while the stars begin to
 * move from here.
 */
#include "game/screens/SuccessContent.h"
#include "game/skin/Skin.h"

namespace mahjong {

namespace {

/// Three stars that drop in one after the other, the middle one highest.
void AddStars(Node& stage)
{
    Node& stars = Skin::AddGroup(stage, "stars", {0, 590, 700, 300});
    Seconds delay = 0.1s;
    for (const float side : {-1.0f, 0.0f, 1.0f}) {
        const float drop = std::abs(side);
        // `drop` is 1 for the outer stars, which hang 50 lower and measure 200 instead of 260.
        Node& star =
            Skin::AddPicture(stars, "star", "icons/star_on", {side * 230, -50 * drop, 260 - 60 * drop}).Owner();
        // The delays are 0.1, 0.25 and 0.4 s, so each star starts before the one on its left has
        // settled, and the last is done at 0.8 s.
        ScaleTo(star.SetRotation(side * -14).SetScale(0), 1.0f, 0.4s).SetEase(Ease::OutBack).SetDelay(delay);
        delay += 0.15s;
    }
}

constexpr float ButtonY = -610;
constexpr float ButtonWithoutBarY = -330;

Text& StartHidden(Text& label)
{
    label.SetAlpha(0).SetScale(0.4f);
    return label;
}

} // namespace

void SuccessContent::Build()
{
    Node& stage = Skin::AddStage(*this);
    Skin::AddRays(stage, "rays", {0, 500, 1100});
    AddStars(stage);
    Skin::AddRibbon(stage, "title", "k_level_end_title", {0, 370, 860});

    m_InsScore =
        StartHidden(Skin::AddLabel(stage, "m_InsScore", "k_level_end_score", Skin::LightHeading.Sized(56), {0, 200}));
    m_LabelScore = StartHidden(Skin::AddLabel(stage, "m_LabelScore", {}, Skin::LightNumber.Sized(150), {0, 70}));
    m_LabelRank = Skin::AddLabel(stage, "m_LabelRank", {}, Skin::LightBody, {0, -75, 960, 80});
    // Only made transparent, not shrunk, because `ShowScore` fades this line in without scaling
    // it.
    m_LabelRank->SetAlpha(0);

    m_CtnBar = Skin::AddPanel(stage, "m_CtnBar", "skin/panel_wood", {0, -300, 900, 250}).SetScale(0);
    m_LabelReach = Skin::AddLabel(*m_CtnBar, "m_LabelReach", {}, Skin::LightBody, {-70, 45, 620});
    m_SliderBar = Skin::AddProgressBar(*m_CtnBar, "m_SliderBar", {-70, -35, 620, 60});
    Skin::Wiggle(Skin::AddPicture(*m_CtnBar, "chest", "chests/closed_red", {320, 5, 170}).Owner());

    m_BtnNext = Skin::AddButton(stage, "m_BtnNext", {}, Skin::Green, {0, ButtonY, 640, 180});
    m_BtnNext->SetInteractable(false);
    SetAlpha(m_BtnNext, 0);
    m_LabelLevel = Skin::CaptionOf(*m_BtnNext);
    m_ImgHard = Skin::AddPanel(m_BtnNext->Owner(), "m_ImgHard", "skin/badge", {Anchor::TopRight, -80, -4, 220, 76});
    Skin::AddIconLabel(*m_ImgHard, "m_LabelHard", "icons/flame", "k_level_end_hard", Skin::LightNote, {0, 2, 190, 52});

    Skin::AddConfetti(stage, "confetti");
    // Added last and to the dialog itself, not to the stage. It is switched off in `OnShow` until
    // the rating prompt needs it.
    m_Mask = Skin::AddGroup(Owner(), "m_Mask").Add<HitArea>().Owner();
}

/// Without the players' share and the chest bar, the button moves up to where they would be.
void SuccessContent::CloseUpWithoutBar()
{
    m_BtnNext->Owner().At({0, ButtonWithoutBarY});
}

} // namespace mahjong
