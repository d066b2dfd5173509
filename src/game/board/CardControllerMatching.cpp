/*
 * Turns taps and drops into taken pairs and decides when a level ends. Once m_FirstSelectedCard
 * and m_SelectCard hold two tiles of one face, CountPairInCombo and then MatchCard run. MatchCard
 * takes both off the board, updates hints, score and targets, records the pair for undo, saves,
 * and ends with CheckGameOver. That may start a timer whose MatchLastPair comes back into
 * MatchCard for the final two tiles.
 */
#include "game/board/CardController.h"

#include "engine/Time.h"
#include "foundation/audio/AudioModule.h"
#include "foundation/audio/VibrateUtil.h"
#include "foundation/util/ExtensionMethod.h"
#include "game/board/CardGroup.h"
#include "game/level/GameController.h"
#include "game/tasks/TaskModel.h"
#include "rules/FreeTile.h"
#include "rules/Score.h"

#include <algorithm>

namespace mahjong {

// ---- Taps and drags

void CardController::PressCard(Card& card)
{
    m_SelectCard = card;
    m_IsPointCardDown = true;
    // With a combo of 3, tapping a tile makes clickComboCount 1. Tapping its twin then makes the
    // combo 4 and the count 0, while tapping another face makes the count 2 and the combo 0.
    if (OnTouchDown()) {
        CountPairInCombo();
        MatchCard(false);
    } else if (++m_Tally.clickComboCount > 1) {
        // A pair takes two taps, so only a changed or cancelled selection breaks the combo.
        m_Tally.comboCount = 0;
    }
    PlayComboEffect();
}

// Returns true when the pressed tile completes a pair with the first selected one. Otherwise the
// pressed tile becomes the first selection, unless it was selected already: then only the field is
// emptied, which OnTouchUp reads as the sign to deselect.
bool CardController::OnTouchDown()
{
    if (m_SelectCard->isSelected()) {
        m_FirstSelectedCard = nullptr; // the release deselects it
        return false;
    }
    if (m_FirstSelectedCard) {
        if (m_FirstSelectedCard->Value() == m_SelectCard->Value())
            return true;
        m_FirstSelectedCard->RefreshSelectState(false, false);
        m_FirstSelectedCard->ResetPos();
    }
    m_FirstSelectedCard = m_SelectCard;
    m_FirstSelectedCard->RefreshSelectState(true, false);
    return false;
}

void CardController::OnTouchUp()
{
    if (!m_SelectCard)
        return;
    PlayLeftAudio();
    if (m_SelectCard->isSelected() && !m_FirstSelectedCard) {
        m_SelectCard->RefreshSelectState(false, false);
        m_SelectCard->ResetClickTween();
    }
}

bool CardController::DropCard(Card& card)
{
    m_FirstSelectedCard = card;
    card.RefreshSelectState(true, false);
    Card* twin = CheckDragCard(card);
    if (!twin)
        return false;
    m_SelectCard = twin;
    CountPairInCombo();
    MatchCard(true);
    PlayComboEffect();
    return true;
}

// Compares where the tiles are now and accepts a gap of up to one tile size on both axes, limits
// included. If several twins are in reach, the first in list order is returned, not the nearest.
Card* CardController::CheckDragCard(const Card& card) const
{
    for (const Ref<Card>& other : m_CardGroup->GetShowedCardList()) {
        const Vec2 distance = glm::abs(other->Owner().LocalPosition() - card.Owner().LocalPosition());
        if (other != &card && other->Value() == card.Value() && distance.x <= CardConstant::CardWidth &&
            distance.y <= CardConstant::CardHeight)
            return other.Get();
    }
    return nullptr;
}

void CardController::ClickCoverCard(Card& card)
{
    if (GameController::Instance()->IsWaitingForRetry())
        return;
    m_CardGroup->ShowCoverTips(card);
    VibrateUtil::MahjongNotClickVibrate();
    AudioModule::Instance().PlayAudioEffect(CardConstant::Mahjong_not_selectable);
    card.ResetPos();
    ExtensionMethod::DoShakeLocalPosX(card.Owner(), 0.32s, 7, 0.95f);
}

// A neighbour on the left gives a quarter of a tile width, one on the right minus a quarter, and
// both together cancel to 0.
float CardController::GetClickPosOffsetDis(const Card& card) const
{
    constexpr float Nudge = CardConstant::CardWidth / 4;
    const Contacts contacts = ContactsOf(m_CardGroup->Places(), card.Place(), m_CurGameLevel.groupCount);
    return (contacts.Has(Contact::Left) ? Nudge : 0) - (contacts.Has(Contact::Right) ? Nudge : 0);
}

// ---- Taking a pair

void CardController::CountPairInCombo()
{
    // Has to run before MatchCard, because AddScore reads comboCount: the first pair of a combo is
    // scored with 1, not 0.
    m_Tally.maxComboCount = std::max(m_Tally.maxComboCount, ++m_Tally.comboCount);
    m_Tally.clickComboCount = 0;
}

void CardController::MatchCard(bool isDrag)
{
    GameController& game = *GameController::Instance();
    // Both fields must be set, as they are dereferenced here. They are emptied at once, so nothing
    // called below still finds the pair selected.
    Card& first = *std::exchange(m_FirstSelectedCard, nullptr);
    Card& second = *std::exchange(m_SelectCard, nullptr);
    m_IsPointCardDown = false;
    game.LockGame(true);
    ShowSpecialGuide(false);
    if (isDrag)
        ++m_Tally.dragMatchCount;
    PlayRightAudio();

    UpdateOtherHintCard(first);
    TaskModel::Instance().MatchCard(first.Value());
    FindCard(first);
    FindCard(second);
    CalculateMatch();
    const TakenPair pair{first.Data(), second.Data(), m_GameMode == GameMode::Act ? 0 : AddScore(first.Value())};
    m_CrushCardList.push_back(pair);
    game.RefreshUndoState(true);
    CheckActTarget(pair, +1);

    DoMatchPair(first, second, pair.score);
    game.SaveLevelHistory();
    CheckGameOver();
}

void CardController::UpdateOtherHintCard(const Card& taken)
{
    // Tiles hinted together share one face, so the front one answers for the group. Taking two of
    // four hinted tiles ends the hint for the other two as well.
    if (m_HintCardLists.empty() || m_HintCardLists.front()->Value() != taken.Value())
        return;
    for (const Ref<Card>& card : std::exchange(m_HintCardLists, {}))
        card->RefreshHintState(false);
}

void CardController::FindCard(Card& card)
{
    card.MarkTaken();
    m_CardGroup->RemoveCard(card);
    RefreshCover(card);
    card.RefreshCover(false);
    card.RefreshSelectState(false, true);
    card.RefreshHintState(false);
}

void CardController::RefreshCover(const Card& taken)
{
    for (const Ref<Card>& card : LiveCards()) {
        if (ContactOf(card->Place(), taken.Place()) != Contact::None)
            card->RefreshCover(true);
    }
}

void CardController::CalculateMatch()
{
    std::vector<int> freeFaces;
    for (const Ref<Card>& card : m_CardGroup->GetShowedCardList())
        freeFaces.push_back(card->Value());
    m_Tally.matchCount = CountPairs(freeFaces);
    GameController::Instance()->RefreshMatchCount(m_Tally.matchCount);
}

int CardController::AddScore(int value)
{
    // The gain is returned so that it can be kept with the pair; UndoScore subtracts that number,
    // and doesn't have to work out the combo behind it.
    const int gain = PairScore(value, m_Tally.comboCount);
    m_Tally.score += gain;
    GameController::Instance()->RefreshSocore(m_Tally.score);
    return gain;
}

void CardController::CheckActTarget(const TakenPair& pair, int direction)
{
    if (m_CurGameLevel.IsAllTarget())
        return;
    for (const CardData& card : {pair.first, pair.second}) {
        if (m_CurGameLevel.IsTargetCard(card.value, card.place.kind))
            m_Tally.findTargetCount += direction;
    }
    GameController::Instance()->UpdateTargetUI();
}

// ---- The end test

bool CardController::CheckGameOver()
{
    const bool hasTarget = m_CurGameLevel.IsFlipTarget() || m_CurGameLevel.IsValueTarget();
    // The win is tested first, because an empty board has no pairs either and would otherwise be
    // taken for a dead end.
    if (m_CardGroup->isClear() || (hasTarget && m_Tally.findTargetCount >= m_CurGameLevel.targetCount)) {
        ShowShuffleTip(false);
        GameController::Instance()->GameOver(true);
        return true;
    }
    CalculateMatch();
    if (m_Tally.matchCount > 0)
        return false;
    DoDieAnim();
    return true;
}

void CardController::DoDieAnim()
{
    // The last two tiles without a free pair are no loss: they are matched by themselves after 0.2
    // s. A timer already set is kept, so a second call doesn't start another.
    if (RemainingCardCount() == 2) {
        if (!m_LastPairTimer)
            m_LastPairTimer = Invoke(Bind(this, &CardController::MatchLastPair), 0.2s);
        return;
    }
    GameController::Instance()->GameOver(false);
    for (const Ref<Card>& card : LiveCards())
        card->SetGray(1.5s);
    AudioModule::Instance().PlayAudioEffect(CardConstant::Mahjong_no_match);
}

void CardController::MatchLastPair()
{
    // The player may have undone, shuffled or given up while this waited.
    const std::span<const Ref<Card>> cards = LiveCards();
    if (cards.size() != 2 || cards[0]->State() != CardState::Active || !CheckPointCard())
        return;
    m_FirstSelectedCard = cards[0];
    m_SelectCard = cards[1];
    CountPairInCombo();
    MatchCard(false);
}

// ---- Sounds: a click never sounds over the first moments of a match

void CardController::PlayClickAudio(const char* clip, Seconds silenceAfterMatch) const
{
    // After a match at 10.0 s and with a silence of 358 ms, a click at 10.3 s is dropped together
    // with its vibration, and one at 10.4 s plays. Before the first match the time is unset and
    // nothing is dropped.
    if (m_SoundMatchPlayTime && Time::Elapsed() - *m_SoundMatchPlayTime < silenceAfterMatch)
        return;
    AudioModule::Instance().PlayAudioEffect(clip);
    VibrateUtil::MahjongClickVibrate();
}

void CardController::PlayLeftAudio() const
{
    PlayClickAudio(CardConstant::Mahjong_click_ft, 358ms);
}

void CardController::PlayRightAudio() const
{
    PlayClickAudio(CardConstant::Mahjong_click_right, 112ms);
}

void CardController::PlayMatchAudio()
{
    m_SoundMatchPlayTime = Time::Elapsed();
    AudioModule::Instance().PlayAudioEffect(CardConstant::Mahjong_match);
    VibrateUtil::MahjongMatchVibrate();
}

} // namespace mahjong
