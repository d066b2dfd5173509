/*
 * Plays the game through its screen as a sensible player would. `ReachBoard` taps plain buttons
 * until a board can be played, `WinLevel` takes pairs until the level is won, and `PlayUpTo`
 * repeats both up to a given level. `TakePair` follows a plan in `m_Plan`, found by playing the
 * board out in memory many times, and makes a new one when the next pair no longer fits. `Prepare`
 * fills the store and belongs before the boot.
 */
#include "support/TestPlayer.h"

#include "core/Strings.h"
#include "foundation/storage/GameDefine.h"
#include "game/board/CardController.h"
#include "game/board/GuideController.h"
#include "game/data/PlayerDataModule.h"
#include "game/level/GameController.h"
#include "platform/KeyValueStore.h"
#include "rules/FreeTile.h"

#include <algorithm>
#include <array>

namespace mahjong {
namespace {

using IndexPairs = std::vector<std::pair<std::size_t, std::size_t>>;

/// The buttons that lead on without spending or choosing anything, the most wanted first.
/// A rewarded ad shows its one only when the reward is earned.
constexpr std::array<std::string_view, 9> PlainButtons{"m_BtnAdContinue", "m_BtnConfirm", "m_BtnAgree",
                                                       "m_BtnCollect",    "m_BtnNext",    "m_NextBtn",
                                                       "m_ContinueBtn",   "m_BtnClose",   "m_BtnLevel"};

/// Plays the board out once, preferring pairs that can do no harm and then high tiles; the pairs taken, in order.
IndexPairs PlayOut(FreeTileTracker board, const CardPositions& places, const std::vector<int>& faces, Random& random)
{
    // `board` is this attempt's own copy, so the caller's stays whole for the next one. `left`
    // counts the tiles of each face still on it, and faces up to `CardTypeSize` fit.
    IndexPairs taken;
    std::array<int, CardConstant::CardTypeSize + 1> left{};
    for (const int face : faces)
        ++left[static_cast<std::size_t>(face)];

    for (;;) {
        const std::vector<std::size_t> free = board.FreeTiles();
        std::pair<std::size_t, std::size_t> best;
        // Below any real merit, so it is still negative if no two free tiles match. The board is
        // then cleared or stuck.
        int bestMerit = -1;
        for (auto a = free.begin(); a != free.end(); ++a) {
            for (auto b = a + 1; b != free.end(); ++b) {
                if (faces[*a] != faces[*b])
                    continue;
                // The last two of a face can be taken at once, since no other tile needs them. The
                // 1000 puts them before any sum of layers.
                const bool isLastOfFace = left[static_cast<std::size_t>(faces[*a])] == 2;
                // The random part makes attempts differ: layers 3 and 2 with a draw of 4 give 9
                // and beat layers 4 and 3 with a draw of 0.
                const int merit = isLastOfFace ? 1000 : places[*a].layer + places[*b].layer + random.Range(0, 6);
                if (merit > bestMerit)
                    std::tie(bestMerit, best) = std::pair(merit, std::pair(*a, *b));
            }
        }
        if (bestMerit < 0)
            return taken;
        board.Remove(best.first);
        board.Remove(best.second);
        left[static_cast<std::size_t>(faces[best.first])] -= 2;
        taken.push_back(best);
    }
}

/// The longest of a number of attempts, last pair first.
std::vector<TestPlayer::Pair> MakePlan(std::span<const Ref<Card>> cards)
{
    // Both lists keep the order of `cards`, so one index serves all three.
    CardPositions places;
    std::vector<int> faces;
    for (const Ref<Card>& card : cards) {
        places.push_back(card->Place());
        faces.push_back(card->Value());
    }
    const FreeTileTracker board(places, GameLevel::MaxGroupCount);
    // A fixed seed, so the same board gives the same plan. The attempts share the generator and so
    // differ from each other.
    Random random(1);
    IndexPairs best;
    // Stops early once the pairs cover the board: 72 pairs for 144 tiles. Otherwise the best
    // partial plan is used.
    for (int attempt = 0; attempt < 100 && 2 * best.size() < cards.size(); ++attempt) {
        if (IndexPairs taken = PlayOut(board, places, faces, random); taken.size() > best.size())
            best = std::move(taken);
    }

    // Turned round so that `TakePair` can take the next pair off the end.
    std::vector<TestPlayer::Pair> plan;
    for (auto pair = best.rbegin(); pair != best.rend(); ++pair)
        plan.emplace_back(cards[pair->first], cards[pair->second]);
    return plan;
}

// A plan may be older than the board's present state, so the tiles, their freedom and their faces
// are checked again before use.
bool CanTake(const TestPlayer::Pair& pair)
{
    const auto& [a, b] = pair;
    return a && b && a->IsCanTouch() && b->IsCanTouch() && a->Value() == b->Value();
}

} // namespace

void TestPlayer::Prepare(KeyValueStore& store, int level)
{
    store.SetInt("AppFirstOpen", 1);
    store.SetInt(GameDefine::PrivacyConfirm, 1);
    store.SetString(GameDefine::IsGameGuideStep, "0");
    store.SetInt(GameDefine::CurrentLevel, level);
}

void TestPlayer::Prepare(KeyValueStore& store, int level, CardPositions places, std::vector<int> faces)
{
    Prepare(store, level);
    // Layers count from 0, so a highest layer of 3 makes 4. This must come before `places` is
    // moved from, and `places` must not be empty.
    const int layers = std::ranges::max(places, {}, &CardPosition::layer).layer + 1;
    const LevelHistoryData board{.gameLevel = {level, layers, std::move(places)}, .valueList = std::move(faces)};
    store.SetString(LevelHistoryData::KeyOf(GameMode::Main), board.ToJson());
}

bool TestPlayer::IsBoardReady()
{
    const GameController* game = GameController::Instance();
    if (!game || !game->IsInPlay() || game->CurState() != GameState::Start)
        return false;
    // In the guide it is enough that no other panel is open. Otherwise the hint button must be
    // within reach.
    if (GuideController::Instance().IsGuide())
        return m_Game.Panels() == std::vector<std::string>{"Prefabs/GamePanel"};
    return std::ranges::count(m_Game.Buttons(), "GamePanel/m_BtnHint", &ReachableButton::path) > 0;
}

void TestPlayer::TapPlainestButton()
{
    std::vector<std::string_view> wanted(PlainButtons.begin(), PlainButtons.end());
    // The fail dialog gets its own list in place of the plain one: revive if a shuffle is owned,
    // or else retry.
    if (m_Game.IsOpen("FailContent"))
        wanted = {"m_BtnAdContinue",
                  PlayerDataModule::Instance().ShufflePropCount() > 0 ? "m_BtnRevive" : "m_BtnRetry"};
    const std::vector<ReachableButton> buttons = m_Game.Buttons();
    // The order of `wanted` decides, not that of the screen. One button is tapped at most, and
    // none if no name matches.
    for (const std::string_view name : wanted) {
        if (const auto button = std::ranges::find(buttons, name, &ReachableButton::name); button != buttons.end())
            return m_Game.Tap(button->center);
    }
}

testing::AssertionResult TestPlayer::ReachBoard(Seconds limit)
{
    constexpr Seconds Glance = 0.25s;
    // Counts just the waits between looks. With a limit of 1 s it looks at 0, 0.25, 0.5, 0.75 and
    // 1 s, and gives up at 1.25 s.
    for (Seconds waited = 0s; !IsBoardReady(); waited += Glance) {
        if (waited > limit)
            return testing::AssertionFailure() << "no board came; open are: " << Join(m_Game.Panels(), ", ");
        TapPlainestButton();
        m_Game.Wait(Glance);
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult TestPlayer::WinLevel()
{
    constexpr int MostAttempts = 40;
    // A lost or stuck board uses up one attempt. `ReachBoard` then finds the way through whatever
    // dialog is open.
    for (int attempt = 0; attempt < MostAttempts; ++attempt) {
        if (const auto reached = ReachBoard(); !reached)
            return reached;
        // Fetched again for each attempt, after `ReachBoard` has made sure that there is one.
        const GameController& game = *GameController::Instance();
        while (!game.IsGameOver() && TakePair()) {
        }
        // Two last tiles go by themselves. Any other stuck board was put back into play by closing the fail dialog.
        if (!m_Game.WaitUntil([&] { return game.IsGameOver(); }, 1s) && IsBoardReady())
            m_Game.Tap(CardController::Instance()->isUseUndo() ? "GamePanel/m_BtnUndo" : "GamePanel/m_BtnShuffle");
        if (game.IsGameOver() && !game.IsLost())
            return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "level " << GameController::Instance()->LevelID() << " could not be won";
}

testing::AssertionResult TestPlayer::PlayUpTo(int level)
{
    for (;;) {
        testing::AssertionResult result = ReachBoard();
        // Returns a failure as well as the arrival. A guide's board doesn't count as arrival,
        // whatever its level, and is won first.
        if (!result || (GameController::Instance()->LevelID() >= level && !GuideController::Instance().IsGuide()))
            return result;
        if (result = WinLevel(); !result)
            return result;
    }
}

bool TestPlayer::TakePair()
{
    // Needs a board, so call it once `IsBoardReady` has been true.
    const CardController& board = *CardController::Instance();
    // The old plan serves as long as its next pair can be taken; a shuffle or a new level leads to
    // a new one.
    if (m_Plan.empty() || !CanTake(m_Plan.back()))
        m_Plan = MakePlan(board.LiveCards());
    if (m_Plan.empty())
        return false;
    auto [first, second] = m_Plan.back();
    // Taken off before any tap, so a pair that fails isn't tried again from this plan.
    m_Plan.pop_back();

    const int before = board.RemainingCardCount();
    // Puts a tile that is already selected first, where its tap is left out and one tap on the
    // other can finish the pair.
    if (second->isSelected())
        std::swap(first, second);
    if (drags && !GuideController::Instance().IsGuide()) {
        Drag(*first, *second);
    } else {
        if (!first->isSelected())
            Tap(*first);
        // The first tap takes a pair by itself when a third tile of the face was selected.
        if (board.RemainingCardCount() == before)
            Tap(*second);
    }
    // Judged by the tiles left, not by the taps made, so taps that had no effect count as failure.
    return board.RemainingCardCount() < before;
}

Vec2 TestPlayer::PointOn(const Card& card)
{
    // Up and left of the centre, where no tile of a much higher layer can lean over it.
    const float zoom = CardController::Instance()->Owner().Scale().x;
    // The shift shrinks with the board: at a zoom of 0.5 it is 15 each way.
    return m_Game.PointOf(card.Owner()) - Vec2(30, 30) * zoom;
}

void TestPlayer::Tap(const Card& card)
{
    m_Game.Tap(PointOn(card));
}

void TestPlayer::Drag(const Card& from, const Card& to)
{
    m_Game.Drag(PointOn(from), PointOn(to));
}

} // namespace mahjong
