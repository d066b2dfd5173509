/*
 * Fits the board to the screen and plays its flights, its matched pairs and its combo counter.
 * Flights of the whole board are sequences on the card group, and their completion moves the game
 * on: both the flight in and the return after a shuffle end in `OnCardsLanded`, which unlocks the
 * game and checks whether it is over. A matched pair flies under a holder of its own and ends in
 * `MatchPairComplete`. `m_Shuffled` tells that method whether a shuffle still needs the lock, and
 * `m_FittedPlaces` keeps what a later refit must use.
 */
#include "game/board/CardController.h"

#include "engine/ui/Image.h"
#include "foundation/audio/AudioModule.h"
#include "foundation/events/EventManager.h"
#include "foundation/events/EventName.h"
#include "foundation/panels/UIManager.h"
#include "foundation/panels/UIPath.h"
#include "foundation/storage/SettingModule.h"
#include "game/board/CardGroup.h"
#include "game/board/GuideController.h"
#include "game/level/GameController.h"
#include "game/rank/RankManager.h"
#include "rules/Geometry.h"
#include "rules/Score.h"

#include <algorithm>

namespace mahjong {
namespace {

constexpr Vec2 CardSize{CardConstant::CardWidth, CardConstant::CardHeight};

/// A tile's size beyond the corner of the screen that lies in the direction of its home.
Vec2 OutsideCorner(Vec2 home, const Rect& screen)
{
    const bool isTop = home.y >= 0;
    // A home on the middle line goes right in the upper half and left in the lower one: (0, 0)
    // starts at the top right, (0, -10) at the bottom left.
    const bool isRight = isTop ? home.x >= 0 : home.x > 0;
    const Rect outside = screen.Grown(CardSize);
    return {isRight ? outside.max.x : outside.min.x, isTop ? outside.max.y : outside.min.y};
}

} // namespace

// ---- Fitting

void CardController::SetScaleAndPosition(bool anim)
{
    // The player's auto-fit setting holds back just the animated refits during play; the first fit
    // of a new board is made regardless.
    if (m_CardGroup->isClear() || (anim && !SettingModule::Instance().AutoFitState()))
        return;
    // The places are kept so that a change of screen size fits the same set again, even if tiles
    // have been taken since.
    m_FittedPlaces = m_CardGroup->Places();
    ApplyFit(anim);
}

void CardController::ApplyFit(bool anim)
{
    m_FittedScreen = m_Screen->Size();
    // On a screen 2000 high, with a safe area 1800 high whose top anchor is at 0.95, the unsafe
    // height is 200 and the part of it at the top is 100.
    const BoardViewport viewport{.width = m_FittedScreen.x,
                                 .height = m_FittedScreen.y,
                                 .unsafeHeight = m_FittedScreen.y - m_SafeArea->Size().y,
                                 .unsafeTop = m_FittedScreen.y * (1 - m_SafeArea->AnchorMax().y)};
    // There must be a fit to take here, so `OnUpdate` checks for an empty list and
    // `SetScaleAndPosition` for a cleared group before they call.
    const BoardFit fit = FitBoard(m_FittedPlaces, viewport).value();
    // An earlier fit still under way would pull the board away from the new one.
    KillTweens(*this);
    if (anim)
        Sequence(*this).Append(ScaleTo(*this, fit.scale, 0.8s)).Join(LocalMoveTo(*this, fit.position, 0.8s));
    else
        Owner().SetScale(fit.scale).SetLocalPosition(fit.position);
}

void CardController::OnUpdate()
{
    // The list is empty from `ResetLevel` until the first fit, so there is nothing to refit in
    // between.
    if (!m_FittedPlaces.empty() && m_Screen->Size() != m_FittedScreen)
        ApplyFit(false);
}

// ---- Flying in, gathering and flying back

void CardController::CardEnterAnim()
{
    constexpr Seconds Start = 0.24s;
    constexpr Seconds DelayPerLayer = 0.05s;
    const Rect screen = m_CardGroup->ScreenRect();
    Sequence flight(m_CardGroup);
    flight.InsertCallback(Start, [] { AudioModule::Instance().PlayAudioEffect(CardConstant::Mahjong_level_show); });
    for (const Ref<Card>& card : LiveCards()) {
        card->SetLocalPos(OutsideCorner(card->GetOriPos(), screen));
        // Lower layers start first. A tile on layer 3 sets off at 0.24 + 3 * 0.05 = 0.39 s and
        // lands at 0.74 s.
        card->InsertMoveTween(flight, Start + DelayPerLayer * card->Place().layer, card->GetOriPos(), 0.35s, false);
    }
    flight.OnComplete(Bind(this, &CardController::OnCardsEntered));
    GuideController::Instance().m_IsSpecialCardGuide = HasSpecialGuide();
}

void CardController::OnCardsEntered()
{
    GameController& game = *GameController::Instance();
    AudioModule::Instance().PlayAudioEffect(CardConstant::Mahjong_show_highlight);
    if (game.isGuideRank && m_GameMode == GameMode::Main && RankManager::Instance().CheckIsUnlock()) {
        // Clearing the flag keeps the next board from opening the dialog again.
        game.isGuideRank = false;
        UIManager::Instance()->ShowUI(UIPath::RankTipDialog);
    }
    OnCardsLanded();
    ShowSpecialGuide(true);
    GuideController::Instance().StartGuide();
}

void CardController::OnCardsLanded()
{
    GameController& game = *GameController::Instance();
    EventManager::Instance().TriggerEvent(EventName::EVENT_REFRESH_CARDGROUP_ANI_COMPLETE);
    game.LockGame(false);
    game.RefreshSocore(m_Tally.score);
    // A game that is already over isn't judged a second time.
    if (!game.IsGameOver())
        CheckGameOver();
}

void CardController::CardExitAnim(Action callback)
{
    const Vec2 gatheringPoint = -Owner().LocalPosition();
    Sequence gathering(m_CardGroup);
    for (const Ref<Card>& card : LiveCards()) {
        // Whatever was moving the tile must stop before the gathering takes over its position.
        card->KillTween();
        // A tile in this state refuses input, because `IsCanTouch` asks for `Active`.
        card->RefreshState(CardState::Shuffle);
        // The shadows stay invisible until `CardReturnAnim` has brought the tiles home.
        card->SetShadowAlpha(0);
        card->InsertMoveTween(gathering, 0s, gatheringPoint, 0.3s, true);
    }
    gathering.AppendInterval(0.1s).OnComplete(std::move(callback));
}

void CardController::CardReturnAnim()
{
    Sequence flight(m_CardGroup);
    for (const Ref<Card>& card : LiveCards())
        card->InsertMoveTween(flight, 0s, card->GetOriPos(), 0.3s, true);
    flight.SetEase(Ease::InCubic).OnComplete([this] {
        for (const Ref<Card>& card : LiveCards())
            card->SetShadowAlpha(1);
        // The outcome is dropped before the landing is announced, so that a save made from then on
        // reads the group again.
        m_Shuffled.reset();
        OnCardsLanded();
    });
}

// ---- A taken pair

void CardController::DoMatchPair(Card& firstCard, Card& secondCard, int score)
{
    const int face = firstCard.Value();
    EventManager::Instance().TriggerEvent(EventName::EVENT_FIND_MATCH_PAIR, face);

    // The layers share one origin, so local positions can be compared across them. At equal x the
    // first card counts as the left one.
    const bool isFirstLeft = firstCard.Owner().LocalPosition().x <= secondCard.Owner().LocalPosition().x;
    const Ref<Card> left = isFirstLeft ? firstCard : secondCard;
    const Ref<Card> right = isFirstLeft ? secondCard : firstCard;
    const Rect screen = m_CardGroup->ScreenRect();
    const PairFlight path =
        PlanPairFlight(left->Owner().LocalPosition(), right->Owner().LocalPosition(), screen.min.x, screen.max.x);

    // The holder makes the two shrink and fade as one.
    Node& holder = m_CardGroup->Owner().AddChild("MatchPair").SetLocalPosition(path.centre);
    for (const Ref<Card>& card : {left, right}) {
        card->KillTween();
        card->SetParent(holder);
        // Both shadows end up behind both tiles, so that neither falls on the other tile when they
        // meet.
        card->ShadhowRoot().SetAsFirstSibling();
    }

    const Seconds slide(path.slideSeconds);
    const auto meet = [=, this] {
        left->ShadhowRoot().SetActive(false);
        right->ShadhowRoot().SetActive(false);
        OnPairMet(path.centre, face, score);
    };
    // Positions are relative to the holder, which stands at the centre of the path: with the
    // centre at x 100 and `path.left` at -200, the left tile goes to -300. The two then slide to
    // half a tile's width on either side of 0, where their edges touch, and `meet` runs at that
    // moment. Apart from the slide, the whole takes 0.6 s.
    Sequence(holder)
        .Append(left->DOLocalJump({path.left - path.centre.x, 0}, 0.25s))
        .Join(right->DOLocalJump({path.right - path.centre.x, 0}, 0.25s))
        .AppendInterval(0.03s)
        .Append(right->DOLocalMove({CardSize.x / 2, 0}, slide))
        .Join(left->DOLocalMove({-CardSize.x / 2, 0}, slide))
        .AppendCallback(meet)
        .Append(ScaleTo(holder, 0.7f, 0.16s))
        .Append(FadeTo(holder, 0, 0.16s))
        .OnComplete([this, &holder] { MatchPairComplete(holder); });
}

void CardController::OnPairMet(Vec2 centre, int face, int score)
{
    const MatchEffect plainOrCombo = m_Tally.comboCount < ComboThreshold ? MatchEffect::Plain : MatchEffect::Combo;
    // The leaderboard's face has its own effect, which goes before the combo's.
    m_CardGroup->PlayMatchEffect(face == m_Tally.rankSelectCardID ? MatchEffect::Rank : plainOrCombo, centre);
    PlayMatchAudio();
    // After the last pair the group is clear and this does nothing.
    SetScaleAndPosition(true);
    if (m_GameMode != GameMode::Act) {
        m_CardGroup->ShowScoreTips(centre, score);
        ShowCombo(m_Tally.comboCount);
    }
}

void CardController::MatchPairComplete(Node& holder)
{
    // A shuffle that began during the flight holds the lock until its own tiles have landed.
    if (!m_Shuffled)
        GameController::Instance()->LockGame(false);
    // Both tiles and their shadows hang under the holder and go with it.
    holder.Destroy();
}

// ---- The combo

void CardController::PlayComboEffect()
{
    const bool isCombo = m_Tally.comboCount >= ComboThreshold;
    m_ComboEffect->SetActive(isCombo);
    GameController::Instance()->RefreshScoreColor();
    // A broken combo slides the counter away as well as hiding the frame.
    if (!isCombo)
        CloseComboEffect(true);
}

void CardController::ShowCombo(int combo)
{
    constexpr int LargestShown = 99;
    if (combo < ComboThreshold || GuideController::Instance().IsGuide())
        return;

    // The counter shows the pairs that followed the first.
    const int shown = std::min(combo - 1, LargestShown);
    // A combo of 13 shows 12, as the digits 1 and 2; one of 150 is held at 99. Below 10 the first
    // digit carries the number and the second is hidden.
    const bool hasTwoDigits = shown >= 10;
    m_ComboFirstDigit->SetSprite(m_ComboLists[static_cast<std::size_t>(hasTwoDigits ? shown / 10 : shown)]);
    m_ComboSecondDigit->SetSprite(m_ComboLists[static_cast<std::size_t>(shown % 10)]);
    m_ComboSecondDigit->SetActive(hasTwoDigits);

    // The counter slides in once per combo; further pairs just make the number jump.
    if (!std::exchange(m_IsComboShown, true)) {
        KillTweens(m_ComboObj);
        Sequence(m_ComboObj).Append(AnchorMoveXTo(m_ComboObj, ComboShownX, 0.2s)).Join(FadeTo(m_ComboObj, 1, 0.1s));
    }
    KillTweens(m_ComboPunch);
    ScaleTo(m_ComboPunch->SetScale(3), 1, 0.2s);
}

void CardController::CloseComboEffect(bool isAni)
{
    // The flag is cleared in either case. An animated close has nothing to do if the counter is
    // already away, while one without animation goes on to force the hidden state.
    if (!std::exchange(m_IsComboShown, false) && isAni)
        return;
    KillTweens(m_ComboObj);
    const Sequence closing = Sequence(m_ComboObj).Append(AnchorMoveXTo(m_ComboObj, 0, 0.2s));
    closing.Join(FadeTo(m_ComboObj, 0, 0.2s));
    // Finishing the same sequence on the spot gives both ways of closing one end state.
    if (!isAni)
        closing.Kill(true);
}

} // namespace mahjong
