/*
 * Plays a newcomer's game from the first boot up to level 11, restarts it an hour later, and
 * judges both runs mainly by the analytics events that were sent. LevelsOf narrows these to the
 * main levels of one category, in the order sent, so a skipped or repeated level shows up as a
 * different list.
 */
#include "game/data/PlayerDataModule.h"
#include "support/GameTest.h"
#include "support/SentEvents.h"
#include "support/TestPlayer.h"

namespace mahjong {
namespace {

using FirstLaunch = GameTest;

/// The levels of those events whose "item_category" is this one.
std::vector<int> LevelsOf(std::string_view event, std::string_view category)
{
    std::vector<int> levels;
    for (const Json& sent : SentEvents(event)) {
        if (sent["data"]["item_category"] == category && sent["data"]["level_name"] == "main")
            levels.push_back(sent["data"]["levelid"]);
    }
    return levels;
}

TEST_F(FirstLaunch, ANewcomerReachesLevelElevenAndNextTimeLandsAtHome)
{
    Boot();
    // Level 11 is begun but not won, so the starts below end at 11 and the successes at 10.
    ASSERT_TRUE(TestPlayer(Game()).PlayUpTo(11));
    Game().Wait(1s);

    EXPECT_EQ(SentEventNames("zelv_privacy_"), "0 1");
    // The whole string has to match. Only the first guide may have extra taps, which ".*" takes
    // in.
    EXPECT_THAT(SentEventNames("zelv_guide_"),
                testing::MatchesRegex("0_begin 0_tap_. 0_tap_. .*0_complete 1_begin 1_complete 2_begin 2_complete "
                                      "3_begin 3_complete 4_begin 4_complete"));
    EXPECT_THAT(LevelsOf("zelv_level_start", "play"), testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11));
    EXPECT_THAT(LevelsOf("zelv_level_end", "success"), testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
    EXPECT_EQ(SentEventNames("level_end_success_"), "1 2 3 4 5 6 7 8 9 10");
    EXPECT_GE(SentEvents("show_banner").size(), 7u);
    EXPECT_EQ(SentEventNames("gift_"), "open click_claim");
    EXPECT_EQ(SentEvents("earn_virtual_currency").size(), 2u);
    EXPECT_EQ(PlayerDataModule::Instance().BLevel(), 10);

    Restart(1h);
    ASSERT_TRUE(WaitForPanel("HomePanel"));
    EXPECT_FALSE(Game().IsOpen("GamePanel"));
    EXPECT_EQ(SentEventNames("zelv_privacy_"), "0 1");
    EXPECT_EQ(PlayerDataModule::Instance().CurrentLevel(), 11);
    EXPECT_EQ(PlayerDataModule::Instance().HintPropCount(), 4);
}

} // namespace
} // namespace mahjong
