/*
 * Plays two scripted runs on the board fixture. One saves a numbered series of pictures to be
 * looked at and expects nothing of them; the other goes through reward and revive ads under
 * several fake ad modes and checks what the player gets. Both move on by taps and game waits, and
 * many steps rely on the dialog or board left by the step before.
 */
#include "foundation/panels/UIManager.h"
#include "game/data/PlayerDataModule.h"
#include "game/screens/HomePanel.h"
#include "game/screens/RewardCollectDialog.h"
#include "game/screens/SignCollectDialog.h"
#include "game/themes/ThemeModel.h"
#include "support/BoardTest.h"
namespace mahjong {
using Z = BoardTest;
TEST_F(Z, Shots)
{
    // The run takes its settings from the environment: TAG, W, H and LOC must all be set.
    std::string tag = getenv("TAG");
    int w = atoi(getenv("W")), h = atoi(getenv("H"));
    m_Options.engine.screenSize = Vec2(w, h);
    m_Device->facts.SetLocale(getenv("LOC"));
    int n = 10;
    // Counting from 10 keeps the numbers at two digits, so the files sort in the order they were
    // taken: the twelve pictures end at 21.
    auto shot = [&] { Game().Shot("/tmp/f/s/" + tag + "-" + std::to_string(n++) + ".png"); };
    Boot();
    Game().Wait(2s);
    shot();
    Game().Wait(2s);
    shot();
    Quit();
    // The store is prepared between Quit and Boot, so that the second run starts from it.
    TestPlayer::Prepare(Store(), 12);
    Boot();
    Game().Wait(5s);
    Game().Back();
    Game().Wait(2s);
    shot();
    SignCollectDialog::Award({{PropType::Shuffle, 2}, {PropType::Hint, 2}}, 6,
                             HomePanel::Instance()->GetGameLevelRoot());
    Game().Wait(3s);
    shot();
    Game().Tap("SignCollectDialog/m_BtnCollect");
    Game().Wait(0.8s);
    shot();
    Game().Wait(3s);
    for (int s : {1, 2}) {
        ThemeModel::Instance().UnlockTheme(s, 3);
        Game().Wait(1s);
        shot();
        Game().Back();
        Game().Wait(1s);
    }
    Quit();
    StartLoose({1, 1, 2, 2}, 9);
    UIManager::Instance()->ShowUI(UIPath::AdGetItemDialog, PropType::Hint);
    Game().Wait(1s);
    shot();
    UIManager::Instance()->ShowUI(UIPath::AdShortDialog, false, "x");
    Game().Wait(0.3s);
    shot();
    Game().Pause();
    Game().Resume();
    Game().Back();
    // The height picks the state in the picture: 960 fails with 3 shuffles left, other heights
    // with none.
    PlayerDataModule::Instance().SetShufflePropCount(h == 960 ? 3 : 0);
    Level().GameOver(false);
    Game().Wait(2s);
    shot();
    Game().Back();
    Game().Wait(1s);
    // The board was laid with 1, 1, 2, 2, so tiles 0 and 1 are one pair, 2 and 3 the other.
    Take(Loose(0), Loose(1));
    Take(Loose(2), Loose(3));
    Game().Wait(6s);
    shot();
    RewardCollectDialog::Award({{PropType::Hint, 1}}, GameMode::Rank);
    Game().Wait(3s);
    shot();
}
TEST_F(Z, Ads)
{
    StartLoose({1, 1, 2, 2}, 3);
    auto hints = [] { return PlayerDataModule::Instance().HintPropCount(); };
    for (const char* mode : {"r", "l", "n", "s"}) {
        setenv("FAKE_ADS", mode, 1);
        int closes = 0;
        int before = hints();
        RewardCollectDialog::Award({{PropType::Hint, 1}}, GameMode::Daily, [&] { ++closes; });
        ASSERT_TRUE(TapWhenReady("RewardCollectDialog/m_BtnDoubleAd"));
        double t = 0;
        // Counts 0.35 for each tap and wait of 0.3s, so t is an estimate. A dialog that stays open
        // ends the loop after 43 rounds, at 15.05.
        for (; t < 15 && Game().IsOpen("RewardCollectDialog"); t += 0.35) {
            Game().Tap("RewardCollectDialog/m_BtnCollect");
            Game().Wait(0.3s);
        }
        Game().Wait(3s);
        printf("%s: +%d closes %d after %.1f\n", mode, hints() - before, closes, t);
    }
    setenv("FAKE_ADS", "r", 1);
    int before = hints();
    UIManager::Instance()->ShowUI(UIPath::AdGetItemDialog, PropType::Hint);
    ASSERT_TRUE(TapWhenReady("AdGetItemDialog/m_BtnGet"));
    Game().Wait(4s);
    EXPECT_EQ(hints(), before + 1);
    EXPECT_EQ(Game().Panels().size(), 1u);
    PlayerDataModule::Instance().SetShufflePropCount(0);
    Level().GameOver(false);
    ASSERT_TRUE(TapWhenReady("FailContent/m_BtnRevive"));
    Game().Wait(1s);
    Game().Back();
    Game().Wait(3s);
    EXPECT_TRUE(Level().isRevive());
    // The variable belongs to the process and would stay set for tests that run later.
    unsetenv("FAKE_ADS");
    UIManager::Instance()->ShowUI(UIPath::AdShortDialog, true, "x");
    Game().Wait(0.6s);
    EXPECT_FALSE(UIManager::Instance()->IsInputHeld());
}
} // namespace mahjong
