/*
 * Keeps one tile's looks and position in step with its state. `Init` must come first, because it
 * stores the shadow that the theme, the flip and the moves write to; `ShowCardSuccess` then opens
 * the tile to input. Dimming runs one way: `RefreshCover` asks the board and stores the answer,
 * `RefreshLight` weighs it against the highlight switch, and `FadeCover` sets the mask. Moves act
 * on the tile's own node and turns and squashes on `m_Body`, so `OnLateUpdate` copies both to the
 * shadow.
 */
#include "game/board/Card.h"

#include "engine/effects/Animator.h"
#include "engine/ui/Image.h"
#include "game/board/CardController.h"
#include "game/board/CardGroup.h"
#include "game/data/DataManager.h"
#include "game/rank/RankManager.h"
#include "rules/Geometry.h"

#include <algorithm>

namespace mahjong {
namespace {

constexpr float DimAlpha = 0.5f;
constexpr Seconds DimTime = 0.4s;

/// What each layer down takes off red, green and blue: a little less off red, so that ivory goes into shade rather
/// than grey. Each of the six layers that levels have gets a step of its own; the sixth, a third darker than the top,
/// is as deep as a mark keeps 3:1 against its face in every style.
constexpr Color ShadePerLayer{0.068f, 0.072f, 0.084f, 0};
constexpr int DeepestShade = 5;

} // namespace

Color LayerShade(int depth)
{
    // Depth 2 gives red 1 - 0.068 * 2 = 0.864; depth 9 is held at 5 and gives 0.66, 0.64 and 0.58.
    // A negative depth counts as the top layer and stays white.
    const auto steps = static_cast<float>(std::clamp(depth, 0, DeepestShade));
    return {1 - ShadePerLayer.r * steps, 1 - ShadePerLayer.g * steps, 1 - ShadePerLayer.b * steps, 1};
}

void Card::Init(const CardData& data, Node& shadow)
{
    Init(data.value, data.specialValue, data.place.kind);
    m_Place = data.place;
    m_State = CardState::Born;
    m_IsClear = m_IsCover = m_IsSelected = false;
    // This reads the card type, so the base `Init` has to run before it.
    m_IsTurnOver = isTurnCard();
    m_ShadhowRoot = shadow;
    // `SetThemeChange` below writes to this image, so it must be found first.
    m_ShadhowImage = shadow.GetInChildren<Image>();

    m_Turn.Kill(true);
    m_BackBg->SetActive(m_IsTurnOver);
    CoverGradient(false, false);
    RefreshGlows();
    SetThemeChange();
}

void Card::SetThemeChange()
{
    CardController& board = *CardController::Instance();
    DataManager& art = *DataManager::Instance();
    // A picture is drawn once and then kept, so a change of theme doesn't alter which flower or
    // season the tile shows.
    if (IsSpecial() && m_SpecialValue == 0)
        m_SpecialValue = board.GetSpecialCardIconID(Value());

    if (board.IsRankFace(Value()))
        m_Icon->SetSprite(art.GetRankGameIconByID(RankManager::Instance().GetRankCardIconId()));
    else
        m_Icon->SetSprite(art.CardIcon(IsSpecial() ? m_SpecialValue : Value()));

    const CardTheme& theme = art.GetCardTheme();
    m_BackBg->SetSprite(theme.m_Back);
    m_ImgShadowFront->SetSprite(theme.m_ShadowFront);
    m_CoverMask->SetSprite(theme.m_Mask);
    m_ShadhowImage->SetSprite(theme.m_ShadowBack);
    // The native size is that of the sprite just set, so this has to follow it.
    m_ShadhowImage->SetNativeSize();
}

void Card::OnLateUpdate()
{
    if (!m_ShadhowRoot)
        return;
    // Setting only what differs lets a still board skip its frames.
    if (m_ShadhowRoot->AnchoredPosition() != Owner().AnchoredPosition())
        m_ShadhowRoot->SetAnchoredPosition(Owner().AnchoredPosition());
    if (m_ShadhowRoot->Scale() != m_Body->Scale())
        m_ShadhowRoot->SetScale(m_Body->Scale());
    if (m_ShadhowRoot->Flip() != m_Body->Flip())
        m_ShadhowRoot->SetFlip(m_Body->Flip());
}

void Card::OnDestroy()
{
    // The shadow isn't a child of the tile, so it would stay on the board if it weren't destroyed
    // here.
    if (m_ShadhowRoot)
        m_ShadhowRoot->Destroy();
}

// ---- State

bool Card::IsCanTouch() const
{
    return CardController::CheckPointCard() && !m_IsCover && !m_IsClear && m_State == CardState::Active;
}

void Card::ShowCardSuccess()
{
    m_State = CardState::Active;
    RefreshCover(true);
}

void Card::RefreshCover(bool mayBeCovered)
{
    // The answer is stored even while highlighting is off, so that flipping the switch later needs
    // no new look at the neighbours.
    m_IsCover = mayBeCovered && CardController::Instance()->CheckCovered(*this);
    RefreshLight(CardController::GetHighlight());
}

void Card::RefreshSelectState(bool isSelected, bool turnOn)
{
    m_IsSelected = isSelected;
    TurnOver(isSelected || turnOn);
    RefreshGlows();
}

void Card::RefreshHintState(bool isHinted)
{
    m_IsHinted = isHinted;
    // A hint takes the place of a selection and turns a flip tile face up. Ending the hint leaves
    // the face as it is.
    if (isHinted)
        RefreshSelectState(false, true);
    RefreshGlows();
}

void Card::MarkTaken()
{
    m_IsClear = true;
    DisableCardClick();
    SetLayerShade(Color::White());
    m_OutLinefx->SetActive(true);
}

// ---- Looks

void Card::RefreshGlows()
{
    m_SelecEffect->SetActive(m_IsSelected);
    // A tile that is both hinted and selected shows just the selection glow.
    m_HintEffect->SetActive(m_IsHinted && !m_IsSelected);
}

void Card::TurnOver(bool faceUp, Seconds delay)
{
    // `faceUp` and `m_IsTurnOver` are opposites when the tile already shows the wanted side, so
    // there is work to do exactly when they are equal.
    if (!isTurnCard() || faceUp != m_IsTurnOver)
        return;
    // The flag changes before the animation starts, so a call in mid-turn compares with the side
    // the tile is heading for.
    m_IsTurnOver = !faceUp;
    m_Turn.Kill();
    // The back is switched at -90, when the tile stands edge on and the change can't be seen. The
    // shadow fades out and in with the two halves.
    m_Turn = Sequence(m_Body)
                 .AppendInterval(delay)
                 .Append(FlipTo(m_Body, -90, 0.1s))
                 .Join(FadeTo(m_ShadhowImage, 0, 0.1s))
                 .AppendCallback([this] { m_BackBg->SetActive(m_IsTurnOver); })
                 .Append(FlipTo(m_Body, 0, 0.1s))
                 .Join(FadeTo(m_ShadhowImage, 1, 0.1s));
}

void Card::FadeCover(float alpha, Seconds duration)
{
    // A fade still running would go on writing its own alpha over the new one.
    m_CoverFade.Kill();
    if (duration == 0s)
        m_CoverMask->SetAlpha(alpha);
    else if (m_CoverMask->Alpha() != alpha)
        m_CoverFade = FadeTo(m_CoverMask, alpha, duration);
}

void Card::RefreshLight(bool isHighlight)
{
    CoverGradient(m_IsCover && isHighlight, true);
}

void Card::CoverGradient(bool isCover, bool isAnim)
{
    FadeCover(isCover ? DimAlpha : 0, isAnim ? DimTime : 0s);
}

void Card::SetGray(Seconds time)
{
    // This dims the tile whether or not it is blocked; the next `RefreshLight` brings back the
    // look its cover state calls for.
    FadeCover(DimAlpha, time);
}

void Card::SetShadowAlpha(float alpha)
{
    SetAlpha(m_ShadhowRoot, alpha);
}

void Card::SetLayerShade(Color shade)
{
    m_Icon->SetColor(shade);
    m_BackBg->SetColor(shade);
}

Color Card::Shade() const
{
    // `SetLayerShade` gives icon and back the same colour, so the icon speaks for both.
    return m_Icon->GetColor();
}

void Card::PlayReturn()
{
    ScaleTo(m_Body->SetScale(1.25f), 1, 0.2s);
}

void Card::SetGuideAnimator(bool state)
{
    m_GuideAnimator->SetEnabled(state);
    m_OutLinefx->SetActive(state);
    if (!state)
        m_Body->SetRotation(0);
}

// ---- Placing

Vec2 Card::GetOriPos() const
{
    return HomePosition(m_Place);
}

Vec2 Card::GetCenter() const
{
    return m_CoverMask->Owner().WorldPosition();
}

void Card::InsertMoveTween(const Sequence& sequence, Seconds delay, Vec2 position, Seconds duration, bool isShadowFade)
{
    sequence.Insert(delay, DOLocalMove(position, duration));
    // The dimming goes when this is called, not when the move starts after `delay`.
    if (isShadowFade)
        CoverGradient(false, false);
}

void Card::KillTween()
{
    KillTweens(*this);
    m_IsDragged = false;
}

void Card::ResetPos()
{
    // A move left running would pull the tile away from home again.
    KillTween();
    if (m_IsLifted) {
        MoveToLayer();
        // `MoveToLayer` leaves the tile above its whole layer, so the group has to put its order
        // right again.
        CardController::Instance()->cardGroup()->RefreshCardOrderIndex();
    }
    SetLocalPos(GetOriPos());
}

void Card::ResetClickTween()
{
    KillTween();
    DOLocalMove(GetOriPos(), 0.2s);
}

void Card::SetParent(Node& parent)
{
    // The shadow goes in before the tile, so that it lies under it.
    m_ShadhowRoot->SetParent(parent);
    Owner().SetParent(parent);
    m_IsLifted = true;
}

void Card::MoveToLayer()
{
    // Every layer shares the group's origin, so the local positions hold.
    CardGroup& group = *CardController::Instance()->cardGroup();
    m_ShadhowRoot->SetParent(group.GetShadowGroupRoot(m_Place.layer), false);
    Owner().SetParent(group.GetCardGroupRoot(m_Place.layer), false);
    m_IsLifted = false;
}

void Card::SetAsLastSibling(bool shadowState)
{
    m_ShadhowRoot->SetActive(shadowState).SetAsLastSibling();
    Owner().SetAsLastSibling();
}

} // namespace mahjong
