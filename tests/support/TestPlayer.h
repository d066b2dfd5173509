/// Plays the game as a person would: it looks at the tiles, and acts only by tapping and dragging.
///
///     TestPlayer::Prepare(Store(), 12);     // a returning player who is at main level 12
///     Boot();
///     TestPlayer player(Game());
///     ASSERT_TRUE(player.WinLevel());       // from wherever the game is, up to the winning pair
///     ASSERT_TRUE(player.PlayUpTo(15));     // through results, chests and ads, until level 15 lies ready
#pragma once

#include "drive/Driver.h"
#include "rules/GameLevel.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace mahjong {

class Card;
class KeyValueStore;

class TestPlayer {
public:
    using Pair = std::pair<Ref<Card>, Ref<Card>>;

    /// Stores a player who has accepted the terms, finished the tutorial and reached that main level.
    static void Prepare(KeyValueStore& store, int level);
    /// The same, with this board in progress.
    static void Prepare(KeyValueStore& store, int level, CardPositions places, std::vector<int> faces);

    explicit TestPlayer(Driver& game) : m_Game(game) {}

    /// Gets through whatever is in the way, by its plainest button, until a board lies ready for a move. At home that
    /// is the main level; after a loss it spends a shuffle if there is one, and otherwise retries.
    testing::AssertionResult ReachBoard(Seconds limit = 120s);

    /// One step of that: taps one such button, if any can be reached.
    void TapPlainestButton();

    bool IsBoardReady();

    /// Reaches a board and plays until its level is won, losses and retries included. A tutorial board counts as one.
    testing::AssertionResult WinLevel();

    /// Wins main levels until that one lies ready.
    testing::AssertionResult PlayUpTo(int level);

    /// Takes one pair of the board that lies ready, on the way to a win if it finds one. False when no pair is free.
    bool TakePair();

    void Tap(const Card& card);
    void Drag(const Card& from, const Card& to);

    /// Where a finger goes for this tile, in the driver's coordinates.
    Vec2 PointOn(const Card& card);

    bool drags = false; ///< Takes pairs by dragging, except in the tutorial.

private:
    Driver& m_Game;
    std::vector<Pair> m_Plan; ///< The next pair last.
};

} // namespace mahjong
