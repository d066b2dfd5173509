/*
 * Plays levels through the buttons and tiles of the running game, then checks the board, the props
 * and the saved level. A TestPlayer does the routine play, and the tests press or take by hand
 * where a single step matters.
 */
#include "support/BoardTest.h"

#include "game/data/PlayerDataModule.h"

namespace mahjong {

using Playing = BoardTest;

TEST_F(Playing, ANewcomerFinishesTheTutorialAndWinsLevelsWithEveryProp)
{
    Boot();
    TestPlayer player(Game());
    ASSERT_TRUE(player.PlayUpTo(1));
    EXPECT_FALSE(PlayerDataModule::Instance().IsGameGuideStep());
    ASSERT_TRUE(player.PlayUpTo(2));

    const int tiles = Board().RemainingCardCount();
    Press("m_BtnHint");
    CardGroup::Cards hinted = Board().cardGroup()->GetCardList();
    std::erase_if(hinted, [](const Ref<Card>& card) { return !card->isHinted(); });
    Take(*hinted.at(0), *hinted.at(1));
    Settle();
    EXPECT_EQ(Board().RemainingCardCount(), tiles - 2);
    Press("m_BtnUndo");
    EXPECT_EQ(Board().RemainingCardCount(), tiles);
    Press("m_BtnShuffle");

    player.drags = true;
    ASSERT_TRUE(player.WinLevel());
    EXPECT_GT(Board().DragMatchCount(), 0);
    ASSERT_TRUE(player.PlayUpTo(5));
    EXPECT_EQ(PlayerDataModule::Instance().HintPropCount(), 2);
    EXPECT_EQ(PlayerDataModule::Instance().ShufflePropCount(), 2);
}

TEST_F(Playing, ABoardThatRunsOutOfMovesIsRevivedAndWon)
{
    // The two tiles of face 3 go first and leave the row 1, 2, 1, 2, whose free ends are 1 and 2.
    // No pair is left to take, so the win has to pass through a revive.
    Start({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {6, 0, 0}, {0, 2, 0}, {6, 2, 0}}, {1, 2, 1, 2, 3, 3});
    ASSERT_TRUE(TestPlayer(Game()).WinLevel());
    EXPECT_TRUE(Level().isRevive());
    EXPECT_EQ(PlayerDataModule::Instance().ShufflePropCount(), 2);
}

TEST_F(Playing, ABoardLeftInMidLevelComesBackTheSameHoweverItWasLeft)
{
    StartLevel(30);
    const int maxScore = Board().MaxScore();
    const std::function<void()> ways[] = {[&] { Kill(); }, [&] { Quit(); }, [&] { Settle(), Game().Back(); }};
    // The rounds go on with one board, so two more pairs are gone each time: two, four, then six.
    for (const auto& leave : ways) {
        TestPlayer player(Game());
        ASSERT_TRUE(player.ReachBoard());
        ASSERT_TRUE(player.TakePair() && player.TakePair());
        LevelHistoryData before = Board().OnSaveLevelHistory().value();
        EXPECT_NE(before.RankCardID, 0);
        leave();
        Enter();

        LevelHistoryData after = Board().OnSaveLevelHistory().value();
        // Play time may differ between the two saves, so it is levelled before the rest is
        // compared.
        before.GameTime = after.GameTime = 0;
        EXPECT_EQ(after.ToJson(), before.ToJson());
        EXPECT_EQ(Board().MaxScore(), maxScore);
    }
}

} // namespace mahjong
