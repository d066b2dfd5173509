/*
 * Checks what the home screen shows and lets the player do as levels, gifts and days go by. State
 * is put into the store or the engine options before the boot; afterwards the tests act through
 * taps, or call the home panel and the award code directly, and let game time run until the
 * animations have ended.
 */
#include "engine/text/Text.h"
#include "foundation/panels/UIManager.h"
#include "game/data/PlayerDataModule.h"
#include "game/screens/HomePanel.h"
#include "game/screens/SignCollectDialog.h"
#include "game/themes/ThemeModel.h"
#include "support/ProgressionTest.h"

namespace mahjong {
namespace {

using testing::ElementsAre;
using Home = ProgressionTest;

TEST_F(Home, FeaturesAppearAndUnlockWithTheLevel)
{
    const std::pair<int, std::string_view> cases[] = {
        {4, "m_CtnDailyLock m_TaskLock "},
        {5, "m_BtnSign m_ImgThemeRedPoint m_CtnDailyLock m_TaskLock "},
        {11, "m_BtnSign m_ImgThemeRedPoint m_BtnTrophy m_BtnRank m_ImgRankLock "},
        {26, "m_BtnSign m_ImgThemeRedPoint m_BtnTrophy m_BtnRank m_LabelRankLevel "}};
    for (const auto& [level, expected] : cases) {
        BootAtHome(level);
        std::string shown;
        // The names found are joined in this order, with a blank after each, so the expected texts
        // must list them the same way. m_BtnGm stands in none of them and so has to stay hidden at
        // every level tried.
        for (const std::string name : {"m_BtnSign", "m_ImgThemeRedPoint", "m_CtnDailyLock", "m_TaskLock", "m_BtnTrophy",
                                       "m_BtnRank", "m_ImgRankLock", "m_LabelRankLevel", "m_BtnGm"})
            shown += IsShown("HomePanel/" + name) ? name + " " : "";
        EXPECT_EQ(shown, expected) << level;
        Quit();
    }
}

TEST_F(Home, ALockedFeatureAnswersWithAToast)
{
    BootAtHome(11);
    Game().Tap("HomePanel/m_BtnRank");
    EXPECT_EQ(TextOf("MessagePanel"), "Finish level 25 to unlock");
    EXPECT_THAT(Game().Panels(), ElementsAre("Prefabs/HomePanel"));
}

TEST_F(Home, EntryAndExitCancelEachOther)
{
    BootAtHome(3);
    HomePanel& home = *HomePanel::Instance();
    std::string done;
    home.OnExitHome([&] { done += "left "; });
    Game().Wait(0.3s);
    // The entry begins while the exit is still running and drops its callback, so "left " is never
    // added. Back in the middle of it must do nothing either.
    home.OnEnterHome([&] { done += "entered "; });
    Game().Back();
    Game().Wait(4s);
    EXPECT_THAT(Game().Panels(), ElementsAre("Prefabs/HomePanel"));
    EXPECT_THAT(Game().Buttons(), testing::Contains(testing::Field(&ReachableButton::name, "m_BtnTask")));

    // Now the other way round: the exit follows at once, and the entry's callback is the one
    // dropped.
    home.OnEnterHome([&] { done += "entered again "; });
    home.OnExitHome([&] { done += "left at last"; });
    Game().Wait(4s);
    EXPECT_THAT(Game().Panels(), ElementsAre());
    EXPECT_EQ(done, "entered left at last");
}

TEST_F(Home, GiftsAndThemesFlyToTheirButtonsAndLeaveThemAtRest)
{
    Store().SetString("ThemeRedPoint", "1");
    BootAtHome(6);
    HomePanel& home = *HomePanel::Instance();
    bool collected = false;
    SignCollectDialog::Award({{PropType::Shuffle, 2}, {PropType::Hint, 2}}, 6, home.GetGameLevelRoot(),
                             [&] { collected = true; });
    ASSERT_TRUE(TapWhenReady("SignCollectDialog/m_BtnCollect"));
    EXPECT_TRUE(collected && Game().IsOpen("SignCollectDialog"));
    Game().Wait(2.5s);
    // Three of each to begin with and two of each from the gift make five.
    EXPECT_EQ(OwnedProps(), Props(5, 5));

    ThemeModel::Instance().UnlockTheme(ThemeState::Tile, 3);
    ASSERT_TRUE(TapWhenReady("ThemeCollectDialog/m_BtnCollect"));
    Game().Wait(1.55s);
    Game().Back();
    Game().Wait(1.5s);
    EXPECT_THAT(Game().Panels(), ElementsAre("Prefabs/HomePanel"));
    EXPECT_TRUE(IsShown("HomePanel/m_ImgThemeRedPoint"));
    // A button left swollen by an arrival would put the product off 1.
    EXPECT_EQ(home.GetThemeRoot().Scale() * home.GetGameLevelRoot().Scale(), Vec2(1));
}

TEST_F(Home, TheGiftsDotShowsAsSoonAsTheDayTurns)
{
    // The day's gift has been taken, at noon.
    const auto prepare = [this] {
        // The clock is set before the boot, and its day has to match the one in the stored record,
        // or the dot would show from the start.
        m_Options.engine.utcNow = DateTime(2026, 3, 1, 12, 0, 0, DateTimeKind::Utc);
        Store().SetString("SignInData", R"({"m_IsUnlock":true,"m_CurDay":1,"m_LastTime":1772323200,)"
                                        R"("m_RewardDayLists":[1],"m_IsAllComplete":false})");
        BootAtHome(6);
        EXPECT_FALSE(IsShown("HomePanel/m_ImgSignRed"));
    };
    const Seconds toMidnight = 12h;

    // Midnight passes on the home screen.
    prepare();
    Game().Skip(toMidnight);
    Game().Wait(1.5s);
    EXPECT_TRUE(IsShown("HomePanel/m_ImgSignRed")) << "on the home screen";
    Quit();

    // Midnight passes in a level, and the player comes home once.
    Store().DeleteAll();
    prepare();
    ASSERT_TRUE(TapWhenReady("HomePanel/m_BtnLevel"));
    ASSERT_TRUE(TestPlayer(Game()).ReachBoard());
    Game().Skip(toMidnight);
    ASSERT_TRUE(TapWhenReady("GamePanel/m_BtnHome"));
    ASSERT_TRUE(WaitForPanel("HomePanel"));
    Game().Wait(1.1s); // The doors have closed, and the button has appeared.
    EXPECT_TRUE(IsShown("HomePanel/m_ImgSignRed")) << "back from a level";
    // The day has moved from 1 to 2, so the return updated the record and not just the dot.
    EXPECT_EQ(Record("SignInData")["m_CurDay"], 2);
}

} // namespace
} // namespace mahjong
