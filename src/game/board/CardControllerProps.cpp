/*
 * Carries out the player's aids: hint, shuffle, undo and dimming. Hint marks a group of free tiles
 * of one face. Shuffle works out the new board at once but applies it only in Redeal, after the
 * exit animation, with the result held in m_Shuffled meanwhile. Undo puts the last pair of
 * m_CrushCardList back. Shuffle and undo both stop m_LastPairTimer and clear the selection first,
 * so that neither acts on a board that has changed.
 */
#include "game/board/CardController.h"

#include "core/Format.h"
#include "core/Log.h"
#include "foundation/audio/AudioModule.h"
#include "game/board/CardDifficultyController.h"
#include "game/board/CardGroup.h"
#include "game/level/GameController.h"

#include <algorithm>
#include <deque>

namespace mahjong {
namespace {

/// All tiles of the first face that occurs twice or more.
CardGroup::Cards FirstMatchingGroup(const CardGroup::Cards& cards)
{
    // For faces 9, 4, 7, 4, 7 the 9 stands alone, so both 4s are returned and the 7s are not
    // reached. The result is empty when no face repeats.
    for (const Ref<Card>& card : cards) {
        CardGroup::Cards group;
        std::ranges::copy_if(cards, std::back_inserter(group),
                             [&](const Ref<Card>& other) { return other->Value() == card->Value(); });
        if (group.size() >= 2)
            return group;
    }
    return {};
}

} // namespace

// ---- Hint

bool CardController::UseHintProp()
{
    if (!m_CardGroup)
        return false;
    const CardGroup::Cards free = m_CardGroup->GetShowedCardList();
    if (std::ranges::any_of(free, [](const Ref<Card>& card) { return card->isHinted(); })) {
        ShowHintTips();
        return false;
    }
    m_HintCardLists = FirstMatchingGroup(free);
    if (m_HintCardLists.empty()) {
        ShowNotHint();
        return false;
    }
    for (const Ref<Card>& card : m_HintCardLists) {
        // A hinted tile doesn't stay the first selection, so the field is emptied before the tile
        // is put back and marked.
        if (card == m_FirstSelectedCard)
            std::exchange(m_FirstSelectedCard, nullptr)->ResetPos();
        card->RefreshHintState(true);
    }
    // The guide's shade would hide what the player has just paid for.
    if (!m_HintCardLists.front()->IsSpecial())
        ShowSpecialGuide(false);
    return true;
}

void CardController::Notice::Show()
{
    // Shown again after 1 s, a notice hides at 2.5 s; without the Kill the first timer would hide
    // it at 1.5 s. The lambda copies node, so it doesn't depend on this Notice.
    timer.Kill();
    node->SetActive(true);
    timer = Sequence(node).AppendInterval(1.5s).OnComplete([node = node] { node->SetActive(false); });
}

void CardController::ShowShuffleTip(bool show)
{
    m_ShuffleTip->SetActive(show);
}

// ---- Shuffle

void CardController::ClearSelection()
{
    m_SelectCard = m_FirstSelectedCard = nullptr;
    m_HintCardLists.clear();
    for (const Ref<Card>& card : LiveCards()) {
        if (card->isSelected())
            card->RefreshSelectState(false, false);
        card->RefreshHintState(false);
    }
}

bool CardController::UseShuffleProp()
{
    if (RemainingCardCount() == 0 || m_Shuffled)
        return false;
    GameController& game = *GameController::Instance();
    game.LockGame(true);
    m_LastPairTimer.Stop();
    ShowSpecialGuide(false);
    ClearSelection();
    for (const Ref<Card>& card : LiveCards())
        card->TurnOver(false); // one that a hint turned up would give its new face away
    // Taken pairs remember places in the old layout, so they can't be undone after a shuffle.
    m_CrushCardList.clear();
    game.RefreshUndoState(false);

    m_Shuffled =
        CardDifficultyController::Reshuffle(m_CardGroup->Places(), m_CardGroup->Faces(), m_CurGameLevel.groupCount);
    game.SaveLevelHistory();
    CardExitAnim(Bind(this, &CardController::Redeal));
    return true;
}

void CardController::Redeal()
{
    // The flowers and seasons keep their set of pictures.
    std::map<int, std::deque<int>> pictures;
    // Read before Rearrange overwrites the tiles. If two tiles of one face had pictures 3 and 1,
    // the first tile dealt that face gets 3 and the next one 1.
    for (const Ref<Card>& card : LiveCards())
        pictures[card->Value()].push_back(card->SpecialValue());

    std::vector<CardData> cards;
    for (std::size_t i = 0; i < m_Shuffled->faces.size(); ++i) {
        CardData& card = cards.emplace_back(CardData{m_Shuffled->cardList[i], m_Shuffled->faces[i]});
        if (std::deque<int>& left = pictures[card.value]; !left.empty()) {
            card.specialValue = left.front();
            left.pop_front();
        }
    }
    m_CardGroup->Rearrange(cards);
    if (m_Shuffled->isRow)
        SetScaleAndPosition(false);
    GameController::Instance()->SaveLevelHistory();
    CardReturnAnim();
}

void CardController::Revive()
{
    Log::Info(Format("Revive : {0}", m_CardGroup ? m_CardGroup->GetShowedCardList().size() : 0));
    UseShuffleProp();
}

// ---- Undo

bool CardController::UseUndoProp()
{
    if (!isUseUndo())
        return false;
    GameController& game = *GameController::Instance();
    // Copied, since pop_back destroys the entry. The list must not be empty here, which rests on
    // the isUseUndo test above.
    const TakenPair pair = m_CrushCardList.back();
    m_CrushCardList.pop_back();
    ++m_Tally.useUndoCount;
    m_LastPairTimer.Stop();
    ClearSelection();
    for (const Ref<Card>& card : LiveCards())
        card->ResetPos();

    for (const CardData& taken : {pair.second, pair.first})
        m_CardGroup->UndoCard(taken).PlayReturn();
    CheckActTarget(pair, -1);
    UndoScore(pair);
    PlayComboEffect();
    AudioModule::Instance().PlayAudioEffect(CardConstant::Mahjong_undo);

    // Both tiles must be back first: UndoCard has sorted them into the list, and the sibling order
    // is taken from it.
    m_CardGroup->RefreshCardOrderIndex();
    m_CardGroup->ShowCardSuccess();
    SetScaleAndPosition(true);
    CalculateMatch();
    game.SaveLevelHistory();
    game.LockGame(false);
    game.RefreshUndoState(isUseUndo());
    return true;
}

void CardController::UndoScore(const TakenPair& pair)
{
    m_Tally.score -= pair.score;
    // The combo starts again from 0 and doesn't return to its earlier count, while maxComboCount
    // keeps its peak.
    m_Tally.comboCount = m_Tally.clickComboCount = 0;
    GameController::Instance()->RefreshSocore(m_Tally.score);
}

// ---- Dimming

void CardController::ChangeHighLightState()
{
    for (const Ref<Card>& card : LiveCards())
        card->RefreshLight(GetHighlight());
}

void CardController::UseHighlightProp()
{
    m_IsUsedHighlight = true;
    ChangeHighLightState();
}

} // namespace mahjong
