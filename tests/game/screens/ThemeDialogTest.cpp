/*
 * Picks backgrounds and tile styles in the theme dialog, once over a running level and otherwise
 * from the home screen, and checks what is stored, drawn, locked and reported. A pick reaches the
 * player's data at once, while the board's pictures and the change events are checked after the
 * dialog closes. The dialog opens on the backgrounds, so m_BtnTile has to be tapped before a tile
 * style can be.
 */
#include "core/Format.h"
#include "engine/ui/Image.h"
#include "game/data/DataManager.h"
#include "game/data/PlayerDataModule.h"
#include "game/signin/SignInModel.h"
#include "game/themes/ThemeModel.h"
#include "support/BoardTest.h"
#include "support/ProgressionTest.h"
#include "support/SentEvents.h"

namespace mahjong {
namespace {

using ThemesOverALevel = BoardTest;
using ThemesAtHome = ProgressionTest;

TEST_F(ThemesOverALevel, PicksAreStoredAtOnceAndShownOnClosing)
{
    StartLoose({1, 1, 2, 2});
    // Finds the nodes anew at each call, so the pictures before, during and after the dialog can
    // be compared.
    const auto looks = [&] {
        return std::pair(Game().Find("GamePanel/m_ImgBg")->Get<Image>()->GetSprite(),
                         Loose(0).Owner().FindDescendant("m_Icon")->Get<Image>()->GetSprite());
    };
    const auto before = looks();
    ASSERT_TRUE(TapWhenReady("GamePanel/m_BtnTheme"));
    for (const std::string name : {"background_2", "m_BtnTile", "tiles_1"})
        ASSERT_TRUE(TapWhenReady("ThemeDialog/" + name));
    EXPECT_EQ(PlayerDataModule::Instance().BackgroundTheme(), 2);
    EXPECT_EQ(PlayerDataModule::Instance().CurrentStyle(), 1);
    // Both picks are already stored here, yet the board behind the dialog keeps its old pictures
    // and its clock stands still.
    EXPECT_EQ(looks(), before);
    EXPECT_TRUE(Level().TimeIsLock());

    Game().Back();
    EXPECT_EQ(looks().first, DataManager::Instance()->Sprites().m_BgThemeLists[2].Background);
    // The first loose tile was dealt as kind 1, hence Face(1) of style 1.
    EXPECT_EQ(looks().second, DataManager::Instance()->Sprites().m_TileLists[1].Face(1));
    EXPECT_FALSE(Level().TimeIsLock());
    for (const char* event : {"click_theme", "background_change", "tile_change", "close_theme"})
        EXPECT_EQ(SentEvents(event).size(), 1u) << event;
}

TEST_F(ThemesAtHome, LockedThemesIgnoreTapsAndAnUndonePickIsNotReported)
{
    BootAtHome(5);
    ASSERT_FALSE(PlayerDataModule::Instance().ThemeRedPoint());
    ASSERT_TRUE(TapWhenReady("HomePanel/m_BtnTheme"));
    // Background 1 is picked, 0 takes it back, and the tap on the locked 3 lands but changes
    // nothing, so the selection ends where it began.
    for (const std::string name : {"background_1", "background_0", "background_3"})
        ASSERT_TRUE(TapWhenReady("ThemeDialog/" + name));
    EXPECT_TRUE(IsShown("ThemeDialog/background_0/selection"));
    EXPECT_TRUE(IsShown("ThemeDialog/background_3/lock"));
    ASSERT_TRUE(TapWhenReady("ThemeDialog/m_BtnConfirm"));

    EXPECT_EQ(PlayerDataModule::Instance().BackgroundTheme(), 0);
    EXPECT_TRUE(PlayerDataModule::Instance().ThemeRedPoint());
    // The background on closing equals the one on opening, so the pick of 1 in between sends no
    // event.
    EXPECT_TRUE(SentEvents("background_change").empty());
}

TEST_F(ThemesAtHome, ANewPlayerCanPickTheLargePrintAndSignInAwardsAnotherStyle)
{
    BootAtHome(5);
    ASSERT_TRUE(TapWhenReady("HomePanel/m_BtnTheme"));
    ASSERT_TRUE(TapWhenReady("ThemeDialog/m_BtnTile"));
    const std::size_t styleCount = DataManager::Instance()->Sprites().m_TileLists.size();
    // The count is one past the last id and stands for "not found", which the ASSERT_LT below
    // catches.
    std::size_t largePrint = styleCount;
    for (std::size_t id = 0; id < styleCount; ++id) {
        if (TextOf(Format("ThemeDialog/tiles_{0}/caption", id)) == "Large Print")
            largePrint = id;
    }
    ASSERT_LT(largePrint, styleCount);
    EXPECT_FALSE(IsShown(Format("ThemeDialog/tiles_{0}/lock", largePrint)));
    // A style that is still locked shows that the large print is open by itself, not because all
    // styles are.
    EXPECT_TRUE(IsShown(Format("ThemeDialog/tiles_{0}/lock", SignInModel::ThemeTileID)));
    ASSERT_TRUE(TapWhenReady(Format("ThemeDialog/tiles_{0}", largePrint)));
    EXPECT_EQ(PlayerDataModule::Instance().CurrentStyle(), int(largePrint));
}

TEST_F(ThemesAtHome, AnOwnedThemeThatTheTableLacksIsKeptAndLeftUnused)
{
    // A later release's themes, say, or those of a player's copy of the table that was passed over for the shipped one.
    const std::string owned = R"({"m_BgLists":[0,1,2,40],"m_TileLists":[0,41,1,2,3]})";
    // Stored before the boot, so that it is what the game reads. 40 ends its list and 41 stands
    // inside the other, so a reordered list would show as well as a dropped id.
    Store().SetString("ThemeUnLockData", owned);
    BootAtHome(5);
    ASSERT_TRUE(TapWhenReady("HomePanel/m_BtnTheme"));
    // Background 2 and style 3 are in the lists and open; background 3 is in neither place and
    // stays locked.
    EXPECT_FALSE(IsShown("ThemeDialog/background_2/lock"));
    EXPECT_TRUE(IsShown("ThemeDialog/background_3/lock"));
    ASSERT_TRUE(TapWhenReady("ThemeDialog/m_BtnTile"));
    EXPECT_FALSE(IsShown("ThemeDialog/tiles_3/lock"));
    ASSERT_TRUE(TapWhenReady("ThemeDialog/m_BtnConfirm"));
    EXPECT_EQ(Store().GetString("ThemeUnLockData"), owned);

    // The new id must join the list behind 40, and the restart proves that it was stored with the
    // unknown ids, not just held in memory.
    ThemeModel::Instance().UnlockTheme(ThemeState::Background, SignInModel::ThemeBgID);
    Restart();
    ReachHome();
    EXPECT_EQ(ThemeModel::Instance().m_ThemeData.m_BgLists, (std::vector{0, 1, 2, 40, SignInModel::ThemeBgID}));
    EXPECT_EQ(ThemeModel::Instance().m_ThemeData.m_TileLists, (std::vector{0, 41, 1, 2, 3}));
}

} // namespace
} // namespace mahjong
