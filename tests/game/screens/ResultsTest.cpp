/*
 * Follows a level from its end to the next: the result, the chest of props over it, the failure
 * and the pre-ad dialogs. A chest's props are a debt that is entered before the chest opens and
 * struck off when they are paid, so the tests kill or restart the game at awkward moments and
 * count hints and shuffles afterwards. A player starts with three of each, which the expected
 * counts build on.
 */
#include "engine/render/Capture.h"
#include "engine/text/Text.h"
#include "foundation/panels/UIManager.h"
#include "game/data/PendingRewards.h"
#include "game/data/PlayerDataModule.h"
#include "game/screens/RewardCollectDialog.h"
#include "game/screens/SuccessContent.h"
#include "support/BoardTest.h"
#include "support/SentEvents.h"

namespace mahjong {
namespace {

using testing::ElementsAre;

class Results : public BoardTest {
protected:
    // One matching pair is the whole board, so a single match wins.
    void Win(int level)
    {
        StartLoose({1, 1}, level);
        Take(Loose(0), Loose(1));
    }

    static int Hints() { return PlayerDataModule::Instance().HintPropCount(); }
    static int Shuffles() { return PlayerDataModule::Instance().ShufflePropCount(); }
    std::string TextOf(std::string_view path) { return Ref(Game().Find(path))->GetInChildren<Text>()->GetText(); }
};

TEST(SuccessContent, TheBarFillsInTenthsUpToLevelTenAndThenInFifths)
{
    // Each progress gives the goal level and the fill before and after the win. Level 10 goes from
    // 0.9 to 1; level 11 starts an empty bar towards 15, where one level is worth a fifth.
    const std::pair<int, SuccessContent::RewardProgress> cases[] = {{1, {10, 0, 0.1f}},  {5, {10, 0.4f, 0.5f}},
                                                                    {10, {10, 0.9f, 1}}, {11, {15, 0, 0.2f}},
                                                                    {15, {15, 0.8f, 1}}, {16, {20, 0, 0.2f}}};
    for (const auto& [level, progress] : cases)
        EXPECT_EQ(SuccessContent::ProgressOf(level), progress) << level;
}

TEST_F(Results, ALevelsChestIsPaidOnceWheneverTheGameIsKilled)
{
    // Before the result, before the chest, and with the chest open.
    for (const char* killedAt : {"GamePanel", "SuccessContent", "RewardCollectDialog"}) {
        SCOPED_TRACE(killedAt);
        Store().DeleteAll();
        Win(10);
        // The taps stop once the result is open; another could collect the chest that the last
        // round wants to find open.
        for (int glance = 0; glance < 100 && !Game().IsOpen(killedAt); ++glance) {
            Game().Wait(0.3s);
            if (!Game().IsOpen("SuccessContent"))
                TestPlayer(Game()).TapPlainestButton();
        }
        ASSERT_TRUE(Game().IsOpen(killedAt));
        // The first start may still have the chest to pay, which makes 3 + 1 = 4 of each. The
        // second must find nothing left to pay.
        for (int start = 0; start < 2; ++start) {
            Kill();
            Boot();
            EXPECT_THAT((std::array{Hints(), Shuffles()}), ElementsAre(4, 4));
        }
        Quit();
    }
}

TEST_F(Results, TheResultWaitsUnseenAndUntouchableUnderItsChest)
{
    Win(10);
    const auto chestIsReady = [this] {
        return std::ranges::count(Game().Buttons(), "RewardCollectDialog/m_BtnCollect", &ReachableButton::path) > 0;
    };
    for (int glance = 0; glance < 100 && !Game().WaitUntil(chestIsReady, 0.3s); ++glance) {
        if (!Game().IsOpen("SuccessContent"))
            TestPlayer(Game()).TapPlainestButton();
    }
    Game().Wait(1s); // the result's own button has grown in beneath
    ASSERT_TRUE(Game().IsOpen("RewardCollectDialog"));
    EXPECT_EQ(std::ranges::count(Game().Buttons(), "SuccessContent/m_BtnNext", &ReachableButton::path), 0);

    Node& result = Ref(UIManager::Instance()->GetUI(UIPath::SuccessDialog))->Owner();
    // Two pictures of the same moment, with the result and without it, have to match in every
    // pixel.
    const Bitmap shown = CaptureScreen(0.25f);
    result.SetActive(false);
    const Bitmap hidden = CaptureScreen(0.25f);
    result.SetActive(true);
    int differences = 0;
    for (int y = 0; y < shown.Height(); ++y) {
        for (int x = 0; x < shown.Width(); ++x)
            differences += shown.At(x, y) != hidden.At(x, y);
    }
    EXPECT_EQ(differences, 0) << "pixels where the result shows through";
}

TEST_F(Results, AChestWaitsItsTurnWithItsOwnCloseAction)
{
    StartLoose({1, 1});
    std::string closed;
    RewardCollectDialog::Award({{PropType::Hint, 1}}, GameMode::None, [&] { closed += "task "; });
    RewardCollectDialog::Award({{PropType::Hint, 2}, {PropType::Shuffle, 2}}, GameMode::Rank,
                               [&] { closed += "rank "; });
    Game().Back();
    // Back doesn't close the first chest, and its hint is counted already: 3 + 1. The two hints of
    // the waiting chest are not in yet.
    EXPECT_EQ(Hints(), 4);

    ASSERT_TRUE(TapWhenReady("RewardCollectDialog/m_BtnCollect"));
    EXPECT_EQ(closed, "task ");
    Game().Wait(1s);
    ASSERT_TRUE(TapWhenReady("RewardCollectDialog/m_BtnCollect"));
    EXPECT_EQ(closed, "task rank ");
    Restart();
    EXPECT_THAT((std::array{Hints(), Shuffles()}), ElementsAre(6, 5));
}

TEST_F(Results, AChestGrantsOnlyADebtThatItStrikesOff)
{
    // The opener of a chest has entered its debt, or a road before it has; one that pays without the chest strikes
    // the debt off first. A chest that opens all the same shows its props and grants none of them.
    StartLoose({1, 1});
    const std::vector<RewardInfo> hint{{PropType::Hint, 1}};
    PendingRewards::Earn(GameMode::Rank, hint);
    const int before = Hints();
    // Only the second chest meets a debt, as it was entered for Rank: the first asks under None,
    // and the third finds it struck off. Hence two lines in the log.
    for (const GameMode occasion : {GameMode::None, GameMode::Rank, GameMode::Rank}) {
        SCOPED_TRACE(int(occasion));
        RewardCollectDialog::Open(hint, occasion);
        ASSERT_TRUE(TapWhenReady("RewardCollectDialog/m_BtnCollect"));
        ASSERT_TRUE(Game().WaitUntil([&] { return !Game().IsOpen("RewardCollectDialog"); }));
    }
    EXPECT_EQ(Hints(), before + 1) << "the one debt, of a contest, is paid once";
    EXPECT_EQ(m_Log.Count("is not owed"), 2);
    Restart();
    EXPECT_EQ(Hints(), before + 1);
}

TEST_F(Results, LevelFiveHasNoChestAndLeadsOnOnlyByItsButton)
{
    Win(5);
    ASSERT_TRUE(WaitForPanel("SuccessContent"));
    // A tap on the button's place as soon as the panel is up, and then Back, must leave the result
    // standing.
    Game().Tap(Game().PointOf(*Game().Find("SuccessContent/m_BtnNext")));
    Game().Back();
    Game().Wait(4s);
    EXPECT_EQ(Game().Panels().back(), "Prefabs/SuccessContent");
    EXPECT_EQ(TextOf("SuccessContent/m_LabelReach"), "Reward at level 10");
    EXPECT_EQ(TextOf("SuccessContent/m_BtnNext"), "Level 6");
    Game().Tap("SuccessContent/m_BtnNext");
    EXPECT_EQ(Level().CurLevelID(), 6);
    Restart();
    EXPECT_EQ(Hints(), 3);
}

TEST_F(Results, TheFailDialogActsOnce)
{
    StartLoose({5, 5, 1, 2, 1, 2});
    Level().GameOver(false);
    ASSERT_TRUE(TapWhenReady("FailContent/m_BtnRevive"));
    // A second button tapped right after the first must change nothing: one shuffle is spent, 3 -
    // 1 = 2, and the level goes on.
    Game().Tap("FailContent/m_BtnRetry");
    Game().Wait(1s);
    EXPECT_EQ(Shuffles(), 2);
    EXPECT_TRUE(Level().isRevive());
    EXPECT_FALSE(Level().TimeIsLock());
    EXPECT_EQ(SentEventNames("no_more_"), "matches matches_close matches_shuffle");
}

TEST_F(Results, ThePreAdDialogHoldsInputAndLetsGoWhenItIsInterrupted)
{
    StartLoose({1, 1});
    UIManager::Instance()->ShowUI(UIPath::AdGetItemDialog, PropType::Hint);
    UIManager::Instance()->ShowUI(UIPath::AdShortDialog, true, "ad_reward_hint");
    // The upper dialog swallows Back, so the one beneath stays open. After the pause and resume,
    // Back works again and closes that one.
    Game().Back();
    EXPECT_TRUE(Game().IsOpen("AdGetItemDialog"));
    EXPECT_TRUE(Level().TimeIsLock());

    Game().Pause();
    Game().Resume();
    Game().Wait(1s);
    Game().Back();
    EXPECT_THAT(Game().Panels(), ElementsAre("Prefabs/GamePanel"));
    EXPECT_FALSE(Level().TimeIsLock());
}

} // namespace
} // namespace mahjong
