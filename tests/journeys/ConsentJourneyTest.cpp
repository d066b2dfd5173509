/*
 * Restarts the game over one store to check that the consent dialog returns until the player
 * agrees.
 */
#include "support/GameTest.h"

namespace mahjong {
namespace {

using ConsentJourneyTest = GameTest;

TEST_F(ConsentJourneyTest, APlayerInEuropeIsAskedUntilTheyAnswer)
{
    m_Device->facts.region = "DE";
    Boot();
    ASSERT_TRUE(TapWhenReady("PrivacyDialog/m_BtnConfirm"));
    ASSERT_TRUE(WaitForPanel("ConsentDialog"));
    // A result is stored before any answer, so its presence alone doesn't mean the player
    // answered.
    EXPECT_EQ(Store().GetString("DmaResult"), "0100");

    Restart();
    ASSERT_TRUE(TapWhenReady("ConsentDialog/m_BtnAgree"));
    Game().Wait(1s);
    EXPECT_EQ(Store().GetString("DmaResult"), "1111");

    Restart();
    EXPECT_FALSE(WaitForPanel("ConsentDialog", 10s));
}

} // namespace
} // namespace mahjong
