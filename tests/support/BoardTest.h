/// The whole game, with a main level on screen.
#pragma once

#include "game/board/CardController.h"
#include "game/board/CardGroup.h"
#include "game/level/GameController.h"
#include "support/GameTest.h"
#include "support/TestPlayer.h"

namespace mahjong {

class BoardTest : public GameTest {
protected:
    /// Low enough that no ad and no feature's dialog comes up, and without a guide.
    static constexpr int PlainLevel = 3;

    /// Boots into a saved board, and waits until it has landed.
    void Start(CardPositions places, std::vector<int> faces, int level = PlainLevel);
    /// A single layer with a gap after each tile, so that all are free: tile i is `At(4 * (i % 4), -2 * (i / 4))`.
    void StartLoose(std::vector<int> faces, int level = PlainLevel);
    /// Boots into a new deal.
    void StartLevel(int level);
    /// Boots, or boots again, and goes from the home screen into the level.
    void Enter();

    static GameController& Level() { return *GameController::Instance(); }
    static CardController& Board() { return *CardController::Instance(); }
    static Card& At(int x, int y, int layer = 0) { return *Ref(Board().cardGroup()->GetCard({x, y, layer})); }
    static Card& Loose(int index) { return At(4 * (index % 4), -2 * (index / 4)); }

    void Tap(const Card& card) { TestPlayer(Game()).Tap(card); }
    void Take(const Card& first, const Card& second);
    /// Taps a button of the game screen.
    void Press(const std::string& button) { Game().Tap("GamePanel/" + button); }
    /// Until the buttons act again.
    void Settle();
    bool IsShown(const std::string& name);

    std::optional<LevelHistoryData> Saved(GameMode mode = GameMode::Main);
};

} // namespace mahjong
