/*
 * Builds, saves, restores and clears the board, and answers questions about the tiles on it.
 * `OnLoad` and `OnRecover` both run `ResetLevel` first, since it wipes the tally, then fill in
 * level, mode and figures and hand over to `CreateLevel`. That locks the game, makes the group,
 * fits it and starts the flight in; the lock is released once the tiles have landed.
 * `OnSaveLevelHistory` gathers what `OnRecover` reads back. The queries work on the group's live
 * tiles and find none while there is no board.
 */
#include "game/board/CardController.h"

#include "engine/Engine.h"
#include "foundation/storage/SettingModule.h"
#include "game/board/CardDifficultyController.h"
#include "game/board/CardGroup.h"
#include "game/board/GuideController.h"
#include "game/level/GameController.h"
#include "game/rank/RankManager.h"
#include "rules/FreeTile.h"
#include "rules/Score.h"

#include <algorithm>

namespace mahjong {

// ---- Building and clearing

std::optional<std::vector<int>> CardController::GetNewLevelData(const GameLevel& level, GameMode gameMode)
{
    const GuideController& guide = GuideController::Instance();
    // A guide level has its faces laid down; other levels have them dealt, and a failed deal is
    // passed on as none.
    if (guide.IsGuideLevel(gameMode, level.id))
        return guide.GetGuildCardValueLists();
    return CardDifficultyController::GroupValues(level, gameMode);
}

void CardController::OnLoad(const GameLevel& level, GameMode gameMode, const std::vector<int>& valueList)
{
    ResetLevel();
    m_CurGameLevel = level;
    m_GameMode = gameMode;
    m_Tally.maxScore = CalculateMaxScore(static_cast<int>(level.cardList.size()));
    if (const GuideController& guide = GuideController::Instance(); guide.IsGuide()) {
        m_CurGameLevel.cardList = guide.GetGuideGroupLists();
        // The free-tile rule is given this count, so it must cover the guide's layers. A layout
        // that has more keeps its own number.
        m_CurGameLevel.groupCount = std::max(level.groupCount, GuideController::LayerCount);
    }
    // The face is chosen before the tiles are made, because each tile asks `IsRankFace` when it
    // takes its picture.
    if (gameMode == GameMode::Main && RankManager::Instance().CheckIsUnlock())
        ChooseRankFace(valueList);
    CreateLevel(valueList, m_CurGameLevel.TopLayer());
}

void CardController::OnRecover(const LevelHistoryData& historyData, GameMode gameMode)
{
    GameController& game = *GameController::Instance();
    ResetLevel();
    m_CurGameLevel = historyData.gameLevel;
    m_GameMode = gameMode;
    // The saved list holds just the tiles that are left, so the highest score is worked out from
    // the game's own tile count. Figures not named here, the combo among them, start again at 0.
    m_Tally = {.score = historyData.Score,
               .maxScore = CalculateMaxScore(game.LevelGemCount()),
               .dragMatchCount = historyData.DragMatchCount,
               .useShuffleCount = historyData.useShuffleCount,
               .useHintCount = historyData.useHintCount,
               .useUndoCount = historyData.useUndoCount,
               .findTargetCount = historyData.FindTargetCount,
               .rankSelectCardID = historyData.RankCardID,
               .rankCardCount = historyData.RankCardCount};
    game.SetGameTimer(Seconds(historyData.GameTime));
    // The tiles that are left may no longer reach the top, but the layout's layer count is saved with them, and the
    // loader makes that the top layer of the board as it was dealt, plus one. A board resumes only with each of its
    // tiles on one of those layers.
    CreateLevel(historyData.valueList, m_CurGameLevel.groupCount - 1);
}

std::optional<LevelHistoryData> CardController::OnSaveLevelHistory() const
{
    if (!m_CardGroup)
        return std::nullopt;
    // A shuffle is paid for when it starts, so its outcome is what is saved from then on.
    GameLevel remaining = m_CurGameLevel;
    remaining.cardList = m_Shuffled ? m_Shuffled->cardList : m_CardGroup->Places();
    // Faces and places are taken from the same source, either the shuffle's outcome or the group,
    // so that the two lists belong together.
    return LevelHistoryData{.gameLevel = std::move(remaining),
                            .Score = m_Tally.score,
                            .GameTime = static_cast<float>(GameController::Instance()->GameTimer().count()),
                            .valueList = m_Shuffled ? m_Shuffled->faces : m_CardGroup->Faces(),
                            .useShuffleCount = m_Tally.useShuffleCount,
                            .useHintCount = m_Tally.useHintCount,
                            .useUndoCount = m_Tally.useUndoCount,
                            .DragMatchCount = m_Tally.dragMatchCount,
                            .FindTargetCount = m_Tally.findTargetCount,
                            .RankCardID = m_Tally.rankSelectCardID,
                            .RankCardCount = m_Tally.rankCardCount};
}

void CardController::ResetLevel()
{
    // Every animation of a board belongs to the root or to something under it, and ends here.
    KillTweens(*this);
    Owner().DestroyChildren();
    Owner().SetScale(1).SetLocalPosition({0, CardConstant::GroupOffsetY});
    m_LastPairTimer.Stop();

    // From here on the queries report that there is no board, instead of reaching for the
    // destroyed group.
    m_CardGroup = nullptr;
    m_Tally = {};
    ClearSelection();
    m_CrushCardList.clear();
    m_SpecialCardDics.clear();
    m_Shuffled.reset();
    m_FittedPlaces.clear();
    m_SoundMatchPlayTime.reset();
    m_IsPointCardDown = m_IsUsedHighlight = false;
    GuideController::Instance().m_IsSpecialCardGuide = false;

    // The widgets live outside the board root, so destroying its children doesn't remove them.
    for (const Ref<Node>& widget : {m_ShuffleTip, m_HintTips.node, m_No_Hint.node, m_ComboEffect})
        widget->SetActive(false);
    // Without animation this puts the counter in its hidden place even if it wasn't shown.
    CloseComboEffect(false);

    GameController& game = *GameController::Instance();
    game.RefreshScoreColor();
    game.RefreshSocore(0);
    game.RefreshUndoState(false);
}

void CardController::ChooseRankFace(const std::vector<int>& valueList)
{
    std::vector<int> candidates = valueList;
    std::erase_if(candidates, CardConstant::IsSpecialFace);
    // A board of nothing but flowers and seasons has no leaderboard face; the ID stays 0, which no
    // tile carries.
    if (candidates.empty())
        return;
    // The pick is among tiles, not among different faces. With 4, 4, 4, 4, 9, 9 the face 4 holds
    // four of the six entries, and picking it makes the count 4.
    m_Tally.rankSelectCardID = Rng().Pick(candidates);
    m_Tally.rankCardCount = static_cast<int>(std::ranges::count(candidates, m_Tally.rankSelectCardID));
}

void CardController::CreateLevel(const std::vector<int>& valueList, int topLayer)
{
    // The lock holds through the flight in, until `OnCardsLanded` lifts it.
    GameController::Instance()->LockGame(true);
    m_CardGroup = Instantiate<CardGroup>(Owner(), "CardGroup");
    m_CardGroup->Owner().SetLocalPosition(
        {CardConstant::CardGroupOffsetForShadowX, CardConstant::CardGroupOffsetForShadowY});
    m_CardGroup->Create(m_CurGameLevel.cardList, valueList, topLayer);
    // The fit comes before the flight, which takes its starting points from the group's screen
    // rectangle.
    SetScaleAndPosition(false);
    CardEnterAnim();
}

Card& CardController::CreateCard(Node& parent)
{
    return Instantiate<Card>(parent, "Card");
}

Node& CardController::CreateCardShadow(Node& parent)
{
    return Instantiate(Card::BuildShadow, parent, "CardShadow");
}

bool CardController::HasSpecialGuide() const
{
    // The guide appears in a new game of the main mode, on a level that has a fixed face.
    return m_GameMode == GameMode::Main && GameController::Instance()->IsNewGame() &&
           FixedFacesOf(m_CurGameLevel.id).face != 0;
}

void CardController::ShowSpecialGuide(bool show)
{
    if (!HasSpecialGuide())
        return;
    // A level other than the flower level that gets this far is given the mask for six.
    if (m_CurGameLevel.id == CardConstant::FlowerGuideLevel)
        m_CardGroup->ShowFourMask(show);
    else
        m_CardGroup->ShowSixMask(show);
}

void CardController::RefreshCardTheme()
{
    for (const Ref<Card>& card : LiveCards())
        card->SetThemeChange();
}

void CardController::ShowCardGroup(bool show)
{
    if (m_CardGroup)
        m_CardGroup->SetActive(show);
}

// Hands out the pictures of a face from a bag, which is filled and reordered when it is empty.
// With four pictures, the first four calls give each of them once and the fifth fills the bag
// again. A face without pictures gives 0, which a tile takes as not yet chosen.
int CardController::GetSpecialCardIconID(int face)
{
    std::vector<int>& bag = m_SpecialCardDics[face];
    if (bag.empty()) {
        const std::span<const int> pictures = CardConstant::SpecialCardValueDics(face);
        if (pictures.empty())
            return 0;
        bag.assign(pictures.begin(), pictures.end());
        Rng().Cycle(bag);
    }
    const int picture = bag.front();
    bag.erase(bag.begin());
    return picture;
}

// ---- What the board knows

CardGroup* CardController::cardGroup() const
{
    return m_CardGroup.Get();
}

std::span<const Ref<Card>> CardController::LiveCards() const
{
    // An empty span lets loops over the tiles do nothing when there is no board.
    return m_CardGroup ? m_CardGroup->GetCardList() : std::span<const Ref<Card>>();
}

bool CardController::IsRankFace(int face) const
{
    // The ID alone isn't enough: a restored board brings its saved ID along, but the face counts
    // just in the main mode with the leaderboard unlocked.
    return face == m_Tally.rankSelectCardID && !CardConstant::IsSpecialFace(face) && m_GameMode == GameMode::Main &&
           RankManager::Instance().CheckIsUnlock();
}

bool CardController::CheckCovered(const Card& card) const
{
    // The namespace is needed because this method hides the free function of the same name.
    // Without a board, a tile counts as free.
    return m_CardGroup && mahjong::CheckCovered(m_CardGroup->Places(), card.Place(), m_CurGameLevel.groupCount);
}

std::vector<Ref<Card>> CardController::GetCoverCard(const Card& card) const
{
    std::vector<Ref<Card>> cards;
    std::ranges::copy_if(LiveCards(), std::back_inserter(cards), [&](const Ref<Card>& other) {
        return other == &card || ContactOf(card.Place(), other->Place()) != Contact::None;
    });
    // The sort is stable, so tiles of one layer keep the order of the live list.
    std::ranges::stable_sort(cards, {}, [](const Ref<Card>& each) { return each->Place().layer; });
    return cards;
}

std::vector<Ref<Card>> CardController::GetShowedTurnOverCard() const
{
    std::vector<Ref<Card>> cards;
    std::ranges::copy_if(LiveCards(), std::back_inserter(cards),
                         [](const Ref<Card>& card) { return !card->IsCover() && card->isTurnCard(); });
    return cards;
}

bool CardController::GetHighlight()
{
    return SettingModule::Instance().HightLightState();
}

bool CardController::CheckPointCard()
{
    return !GameController::Instance()->IsGameOver();
}

} // namespace mahjong
