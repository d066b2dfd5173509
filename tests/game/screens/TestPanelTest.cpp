/*
 * Taps the controls of a test panel by screen position and then reads the models, the store and
 * the open dialogs for the effect. A test begins with StartVersion, which sets the version, starts
 * a small board and opens the settings, where the panel answers under 1.0.1 but not under 1.0.0. A
 * refused jump leaves the settings open and an accepted one closes them, so Open has to come again
 * before the next tap on the panel.
 */
#include "foundation/util/DebugManager.h"
#include "foundation/widgets/FPSDisplay.h"
#include "game/activity/ActManager.h"
#include "game/data/PlayerDataModule.h"
#include "game/rank/RankManager.h"
#include "game/signin/SignInModel.h"
#include "game/tasks/TaskModel.h"
#include "support/BoardTest.h"

namespace mahjong {
namespace {

constexpr Vec2 InFirstRow(float x)
{
    return {x, 420};
}

constexpr Vec2 InColumn(float row)
{
    // Row 0 is the place of LevelField, and a row adds 64: Daily lies at y 484, SetScore at 932.
    return {110, 420 + 64 * row};
}

constexpr Vec2 LevelField = InFirstRow(110), Confirm = InFirstRow(270), AddProps = InFirstRow(490),
               Win = InFirstRow(700), Fps = InFirstRow(860);
constexpr Vec2 Daily = InColumn(1), Lose = InColumn(2), Tasks = InColumn(3), SignIn = InColumn(4),
               LevelGroup = InColumn(5), ClearData = InColumn(6), ScoreField = InColumn(7), SetScore = InColumn(8);

class TestPanelTest : public BoardTest {
protected:
    void StartVersion(const std::string& version)
    {
        // For "1.0.1" the pieces join to {"version": "1.0.1"}, which has to be in place before the
        // level starts.
        OverrideSettings(R"({"version": ")" + version + R"("})");
        StartLoose({1, 1, 2, 2});
        Open();
    }

    void Open()
    {
        // A failed ASSERT leaves this function alone, and the calling test goes on.
        ASSERT_TRUE(TapWhenReady("GamePanel/m_BtnSet"));
        Game().Wait(0.5s);
    }

    void Use(Vec2 control)
    {
        Game().Tap(control);
        Game().Wait(0.4s);
    }

    void GoTo(const std::string& level)
    {
        Use(LevelField);
        Game().Type(level);
        Use(Confirm);
    }
};

TEST_F(TestPanelTest, IsNotThereForPlayers)
{
    StartVersion("1.0.0");
    // The same tap quits the game under 1.0.1, as the last test shows, so a game still running
    // means that nothing was hit.
    Use(ClearData);
    EXPECT_FALSE(Game().HasQuit());
}

TEST_F(TestPanelTest, ShortcutsSetUpTheFeatures)
{
    StartVersion("1.0.1");
    PlayerDataModule::Instance().SetHintPropCount(40);
    for (const Vec2 control : {AddProps, Fps, Daily, Tasks, SignIn})
        Use(control);
    // The count falls from 40 to 10: the shortcut sets the props and doesn't add to them.
    EXPECT_EQ(PlayerDataModule::Instance().HintPropCount(), 10);
    EXPECT_EQ(PlayerDataModule::Instance().ShufflePropCount(), 10);
    EXPECT_GT(FPSDisplay::Instance()->fps(), 0);
    for (const std::string month : {"2024_1", "2025_12", "2026_2"})
        EXPECT_THAT(Store().GetString("DailyPuzzleMonthData_" + month), testing::HasSubstr("27,28]")) << month;
    EXPECT_THAT(Store().GetString("DailyPuzzleMonthData_2026_3"), testing::Not(testing::HasSubstr("28")));
    EXPECT_EQ(TaskModel::Instance().GetCompleteTaskCount(), 2);
    EXPECT_EQ(SignInModel::Instance().m_SignData.m_CurDay, 7);

    for (const int group : {2, 1}) {
        Use(LevelGroup);
        EXPECT_EQ(DebugManager::Instance().m_GroupIndex, group);
    }
    // "x" is no number, so the second round must leave the 48 of the first.
    for (const char* typed : {"48", "x"}) {
        Use(ScoreField);
        Game().Type(typed);
        Use(SetScore);
        EXPECT_EQ(RankManager::Instance().m_RankData.m_Score, 48) << typed;
    }

    Use(Win);
    EXPECT_TRUE(WaitForPanel("SuccessContent"));
}

TEST_F(TestPanelTest, JumpsOnlyToAWholeNumberInRange)
{
    StartVersion("1.0.1");
    // 2147483647 still fits an int and is refused for its range, while 99999999999 doesn't fit one
    // at all.
    for (const char* text : {"", "0", "-100", "2.5", "7x", "2147483647", "99999999999"}) {
        GoTo(text);
        ASSERT_TRUE(Game().IsOpen("SettingDialog")) << text;
        ASSERT_EQ(Level().LevelID(), PlainLevel) << text;
        ASSERT_TRUE(TapWhenReady("SettingDialog/m_BtnContinue"));
        Open();
    }
    GoTo("2");
    EXPECT_EQ(Level().LevelID(), 2);
    EXPECT_FALSE(Game().IsOpen("SettingDialog"));

    Settle();
    Open();
    Use(Lose);
    EXPECT_TRUE(WaitForPanel("FailContent"));
}

TEST_F(TestPanelTest, JumpsWithinASeasonWithItsMedalsAndNeverFromADailyPuzzle)
{
    StartVersion("1.0.1");
    const auto reopenOver = [this](GameMode mode) {
        // Continue can be tapped only while the settings are open, so this must follow Open or a
        // refused jump.
        ASSERT_TRUE(TapWhenReady("SettingDialog/m_BtnContinue"));
        Level().Load(mode, GameController::CurrentLevel, false);
        Game().Wait(3s);
        Open();
    };
    GoTo("16");
    Game().Wait(3s);
    Open();

    reopenOver(GameMode::Daily);
    GoTo("5");
    EXPECT_EQ(Level().GetGameMode(), GameMode::Daily);

    reopenOver(GameMode::Act);
    // 91 is refused and the level stays 1, where 51 is accepted below.
    GoTo("91");
    EXPECT_EQ(Level().LevelID(), 1);

    reopenOver(GameMode::Act);
    GoTo("51");
    EXPECT_EQ(Level().GetGameMode(), GameMode::Act);
    EXPECT_EQ(Level().LevelID(), 51);
    EXPECT_EQ(ActManager::Instance().GetCurLevel(), 51);
    EXPECT_EQ(Store().GetString("CollectMedalsList"), "[10,11]");
}

TEST_F(TestPanelTest, ClearedDataIsNotBroughtBackByTheSavesOnQuitting)
{
    StartVersion("1.0.1");
    Use(ClearData);
    ASSERT_TRUE(Game().HasQuit());
    Quit();
    // Read between quitting and booting, since a new start writes records of its own.
    EXPECT_THAT(Store().Keys(), testing::IsEmpty());
    Boot();
    EXPECT_TRUE(WaitForPanel("PrivacyDialog"));
}

} // namespace
} // namespace mahjong
