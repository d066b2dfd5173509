/*
 * Drives the rating prompt from a simulated win through its star dialogs to the feedback mail. The
 * prompt is off until the remote settings turn it on, so most tests boot through a fixture that
 * writes them first. What the prompt remembers is stored and measured against the game's clock, so
 * the tests skip days instead of waiting.
 */
#include "game/rating/RateController.h"
#include "support/ProgressionTest.h"

#include <fstream>

namespace mahjong {
namespace {

class RatingTest : public ProgressionTest {
protected:
    /// Boots into main level 8 with the prompt switched on.
    void BootWithPrompt()
    {
        const auto remote = m_Folder.Path() / "remote.json";
        std::ofstream(remote) << R"({"remote_rate_is_launch": 1})";
        OverrideSettings(Json{{"remote_config", remote.string()}}.dump());
        BootAtHome(8);
        ASSERT_TRUE(TestPlayer(Game()).ReachBoard());
    }

    /// Whether the prompt comes up after a win that leads to that level.
    bool Asks(int level = 8)
    {
        const Ref<Node> mask = Node::CreateRoot("mask");
        RateController::Instance().ShowRate(level, false, mask);
        Game().Wait(1.2s);
        EXPECT_FALSE(mask->IsActive());
        // A prompt that comes up is left open, so the caller has to close it or tap through it
        // before the next call.
        return Game().IsOpen("RateDialog");
    }
};

TEST_F(RatingTest, IsOffUntilItIsSwitchedOnRemotely)
{
    BootAtHome(8);
    EXPECT_FALSE(Asks());
}

TEST_F(RatingTest, AsksAfterLevel5AndThenOnceAWeek)
{
    BootWithPrompt();
    EXPECT_FALSE(Asks(5));
    ASSERT_TRUE(Asks(6));
    Game().Back();
    Game().Skip(7 * Day - std::chrono::hours(1));
    EXPECT_FALSE(Asks());
    Game().Skip(std::chrono::hours(1));
    EXPECT_TRUE(Asks());
}

TEST_F(RatingTest, StillAsksWhenTheMaskIsGoneAndTheStoredTimeIsNonsense)
{
    Store().SetString("LastOpenRateTime", "soon");
    BootWithPrompt();
    Node& mask = Node::CreateRoot("mask");
    RateController::Instance().ShowRate(8, true, mask);
    mask.Destroy();
    EXPECT_TRUE(WaitForPanel("RateDialog", 2s));
}

TEST_F(RatingTest, FiveStarsLeadToTheStoreAtTheNextWinAndEndThePrompt)
{
    BootWithPrompt();
    ASSERT_TRUE(Asks());
    ASSERT_TRUE(TapWhenReady("RateDialog/star_2"));
    ASSERT_TRUE(TapWhenReady("RateLittleDialog/star_5"));
    ASSERT_TRUE(TapWhenReady("RateFiveDialog/m_BtnOk"));
    // OK alone leaves the flag at "0"; the next win opens no dialog but turns it to "1", and
    // thirty days later there is still no prompt.
    EXPECT_EQ(Store().GetString("PlayerIsRate"), "0");
    EXPECT_FALSE(Asks());
    EXPECT_EQ(Store().GetString("PlayerIsRate"), "1");
    Game().Skip(30 * Day);
    EXPECT_FALSE(Asks());
}

TEST_F(RatingTest, FeedbackOpensAMailOnlyWhenThereIsSome)
{
    BootWithPrompt();
    // The empty text comes first: the check at the top of the second round shows that it opened no
    // mail. Eight days pass per round, so the weekly prompt is due again.
    for (const std::string feedback : {"", "More tea&cc=x {0}"}) {
        EXPECT_THAT(m_Device->openedUrls, testing::IsEmpty());
        ASSERT_TRUE(Asks());
        ASSERT_TRUE(TapWhenReady("RateDialog/star_4"));
        Game().Wait(1s);
        Game().Tap("RateLittleDialog/m_InputField");
        Game().Type(feedback);
        ASSERT_TRUE(TapWhenReady("RateLittleDialog/m_BtnOk"));
        ASSERT_TRUE(TapWhenReady("RateFiveDialog/m_BtnOk"));
        Game().Skip(8 * Day);
    }
    ASSERT_EQ(m_Device->openedUrls.size(), 1u);
    EXPECT_THAT(m_Device->openedUrls[0],
                testing::StartsWith("mailto:support@example.com?subject=Mahjong%20-%20ContactUs&body=%0A"));
    // The typed & and = arrive as %26 and %3D, so they can't start another field of the mail
    // address.
    EXPECT_THAT(m_Device->openedUrls[0],
                testing::EndsWith("Screen%3A%201080%3A1920%200%0AMore%20tea%26cc%3Dx%20%7B0%7D%0A"));
}

} // namespace
} // namespace mahjong
