/*
 * These tests use the hint, shuffle, undo and revive props and check that the board, the stock and
 * the saved game agree afterwards. Some go through the buttons, which also cover charging and the
 * offer, and others call the board directly, where the returned bool tells whether the prop was
 * accepted. A shuffle locks the level until it has run out, so Settle has to come before its
 * result is read from the tiles.
 */
#include "support/BoardTest.h"

#include "game/data/PlayerDataModule.h"
#include "support/Layouts.h"

namespace mahjong {

using Props = BoardTest;

TEST_F(Props, AHintMarksEveryFreeTileOfOneFaceAndIsChargedOnce)
{
    StartLoose({1, 1, 2, 2, 1, 1, 3, 3});
    Tap(Loose(1));
    Press("m_BtnHint");
    // All four tiles of face 1 are marked, not just one pair, and the tile selected before the
    // hint loses its selection.
    EXPECT_TRUE(Loose(0).isHinted() && Loose(1).isHinted() && Loose(4).isHinted() && Loose(5).isHinted());
    EXPECT_FALSE(Loose(1).isSelected() || Loose(2).isHinted());

    Settle();
    // The first hint still stands, so this press only shows a tip. The stock and the saved count
    // both tell of a single use.
    Press("m_BtnHint");
    EXPECT_TRUE(IsShown("m_HintTips"));
    EXPECT_EQ(PlayerDataModule::Instance().HintPropCount(), 2);
    EXPECT_EQ(Saved()->useHintCount, 1);

    // Taking two of the four marked tiles clears the mark from the two that stay.
    Take(Loose(4), Loose(5));
    EXPECT_FALSE(Loose(1).isHinted());
}

TEST_F(Props, WithoutStockTheOfferOpensAndNothingIsSpent)
{
    // The stock is emptied before the board starts, so the mark on the button is right from the
    // beginning.
    Store().SetInt("ShufflePropCount", 0);
    StartLoose({1, 1, 2, 2});
    EXPECT_TRUE(IsShown("m_ShuffleAddMark"));
    Press("m_BtnShuffle");
    EXPECT_TRUE(WaitForPanel("AdGetItemDialog"));
    EXPECT_EQ(Saved()->useShuffleCount, 0);
}

TEST_F(Props, UndoBringsBackThePairItsPicturesAndWhatItCovered)
{
    Start({{0, 0, 0}, {4, 0, 0}, {0, 0, 1}, {8, 0, 0, CardType::AutoTrigger}}, {1, 1, 35, 35});
    // Tiles of one face can differ in their special value, so the picture is remembered here to
    // prove that undo restores the very same one.
    const int picture = At(0, 0, 1).SpecialValue();
    Take(At(0, 0, 1), At(8, 0));
    Settle();
    Press("m_BtnUndo");

    EXPECT_EQ(At(0, 0, 1).SpecialValue(), picture);
    EXPECT_EQ(At(8, 0).GetCardType(), CardType::AutoTrigger);
    EXPECT_TRUE(At(0, 0).IsCover());
    EXPECT_EQ(Saved()->Score, 0);
    EXPECT_EQ(Saved()->valueList.size(), 4u);
    // Only one pair had been taken, so after one undo nothing is left to bring back and a second
    // is refused.
    EXPECT_TRUE(IsShown("m_ImgUndoOff"));
    EXPECT_FALSE(Board().UseUndoProp());
}

TEST_F(Props, TilesTakeNoInputDuringAShuffleAndItsOutcomeIsSavedAsItIsPaidFor)
{
    StartLoose({1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 35, 35});
    Take(Loose(0), Loose(1));
    Game().Wait(0.5s);
    Take(Loose(2), Loose(3));
    Game().WaitUntil([] { return Level().CurState() == GameState::Start; }); // the second pair still flies
    Press("m_BtnShuffle");
    // The save is read right after the press, while the tiles still move. It must already hold the
    // outcome, or leaving in the middle would cost a shuffle and lose its result.
    const std::vector<int> saved = Saved()->valueList;
    EXPECT_EQ(PlayerDataModule::Instance().ShufflePropCount(), 2);
    EXPECT_EQ(Saved()->useShuffleCount, 1);

    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(Level().CurState(), GameState::Lock);
        Take(Loose(4), Loose(5));
        EXPECT_FALSE(Loose(4).isSelected() || Loose(5).isSelected() || Board().IsPointCardDown());
    }
    Settle();
    EXPECT_EQ(Board().cardGroup()->Faces(), saved);
    // Of twelve tiles two pairs are gone, and the shuffle only moves the other eight: faces 3, 4,
    // 5 and 35 are still there twice each. It also ends the chance to undo the pairs taken before
    // it.
    EXPECT_EQ(test::CountFaces(saved), (std::map<int, int>{{3, 2}, {4, 2}, {5, 2}, {35, 2}}));
    EXPECT_FALSE(Board().UseUndoProp());
}

TEST_F(Props, AShuffleTurnsHintedFlipTilesFaceDownAgain)
{
    Start({{0, 0, 0, CardType::Flip}, {4, 0, 0, CardType::Flip}, {0, 2, 0}, {4, 2, 0}}, {1, 1, 2, 2});
    ASSERT_TRUE(Board().UseHintProp());
    // The hint has turned the flip tile face up, which is the state that the shuffle has to
    // reverse.
    ASSERT_FALSE(At(0, 0).isTurnOver());
    ASSERT_TRUE(Board().UseShuffleProp());
    EXPECT_FALSE(Board().UseShuffleProp()); // so a second one is not charged while this one runs
    Settle();
    EXPECT_TRUE(At(0, 0).isTurnOver() && At(4, 0).isTurnOver());
}

TEST_F(Props, RevivingATowerLaysItOutInARowThatCanBeWon)
{
    CardPositions tower;
    std::vector<int> faces;
    for (int layer = 0; layer < 14; ++layer) {
        tower.push_back({0, 0, layer, layer == 1 ? CardType::Flip : CardType::None});
        // Fourteen layers get the faces 1 to 7 twice, so layers 0 and 7 are a pair. Only the top
        // tile is free at any time, which leaves no move and brings up the fail panel.
        faces.push_back(layer % 7 + 1);
    }
    Start(tower, faces);
    ASSERT_TRUE(TapWhenReady("FailContent/m_BtnRevive"));
    Settle();

    // The row puts each layer two columns further on: the flip tile of layer 1 stands at x = 2 and
    // layer 13 at x = 26, all of them on the lowest layer.
    EXPECT_TRUE(At(2, 0).isTurnCard());
    EXPECT_FALSE(At(0, 0).isTurnCard() || At(4, 0).isTurnCard());
    EXPECT_EQ(At(26, 0).Owner().Parent()->Name(), "Card_0");
    // The loop has no body because TakePair does the work and returns false once it finds no pair.
    // Reaching the next level proves that the row was cleared.
    for (TestPlayer player(Game()); player.TakePair();) {
    }
    EXPECT_EQ(Level().LevelID(), PlainLevel + 1);
}

} // namespace mahjong
