/*
 * Drives the level editor the way a user does: taps on buttons and grid cells, then checks of
 * labels, messages and the level files written below the user's resources. The fixture boots
 * straight into the editor. Tests that go on to play a saved level quit, switch the options back,
 * prepare the stored progress and boot again, since options and store have to be in place before
 * the boot. The final test works on the covering rules of single cells without a running game.
 */
#include "core/Files.h"
#include "editor/PanelLevelGenerator.h"
#include "engine/resources/Resources.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/InputField.h"
#include "game/board/CardController.h"
#include "game/level/GameController.h"
#include "game/level/LevelHistoryData.h"
#include "rules/LevelDataGroup.h"
#include "support/GameTest.h"
#include "support/TestPlayer.h"

namespace mahjong::LevelEditor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LevelEditorTest : public GameTest {
protected:
    void SetUp() override
    {
        m_Options.opensEditor = true;
        m_Options.engine.screenSize = Vec2(1360, 850);
        Boot();
    }

    // Paths start at the editor's panel and must exist, as the result is dereferenced. The open
    // dropdown list lies outside the panel, so tests tap it through Game() directly.
    Node& Find(const std::string& name) { return *Game().Find("PanelLevelGenerator/" + name); }
    void Tap(const std::string& name) { Game().Tap(Find(name)); }
    std::string TextOf(const std::string& name) { return Find(name).GetInChildren<Text>()->GetText(); }
    // The newest message is the last child, so at least one toast must still be showing.
    std::string LastToast() { return Find("m_ToastParent").Children().back()->GetInChildren<Text>()->GetText(); }

    /// Whichever layer is chosen: their grids lie on top of each other.
    void TapPoint(int x, int y)
    {
        // Taps the screen point of the cell's button instead of the button itself, so the layer on
        // top receives it. The cell must lie on the grid, as its index is dereferenced.
        Game().Tap(Game().PointOf(Find("BtnOneGroups").Child(*PanelLevelGenerator::GridIndexOf(x, y))));
    }

    void Press(const std::string& button, const std::string& level)
    {
        Find("m_InputLevel").Get<InputField>()->SetText(level);
        Tap(button);
    }

    /// Every line of the newest message lies on its toast's face, clear of the rim and of the toasts beside it.
    void ExpectLastToastFits()
    {
        Game().Wait(0.1s); // The layout places the toasts at the end of the frame.
        const Node& toast = *Find("m_ToastParent").Children().back();
        Text& text = *toast.GetInChildren<Text>();
        const Rect plate = toast.Find("plate")->WorldRect();
        // Shrinks the plate by 36 and 24 in the toast's own units, scaled to the screen: a toast
        // 600 wide shown at 300 gives 18 and 12.
        const Rect face = plate.Grown(Vec2(-36, -24) * plate.Width() / toast.Size().x);
        for (const TextLine& line : text.Layout().lines) {
            const Rect ink = text.Owner().WorldTransform().Bounds(line.box);
            // The intersection equals the line's box only if the box lies wholly on the face.
            EXPECT_EQ(ink.Intersection(face), ink) << text.GetText();
        }
        for (const Node* other : Find("m_ToastParent").Children()) {
            if (other != &toast) {
                EXPECT_FALSE(other->WorldRect().Overlaps(toast.WorldRect()));
            }
        }
    }

    std::filesystem::path GroupFile(const std::string& folder, int id)
    {
        return m_Options.engine.folders.UserResources() / "Levels" / folder / LevelDataGroup::FileNameOf(id);
    }

    void StoreLevel(const std::string& folder, const GameLevel& level)
    {
        // The group starts empty, so the file written holds this level alone and replaces whatever
        // was there.
        LevelDataGroup group;
        group.Put(level.id, level.ToJson());
        ASSERT_FALSE(ReplaceFile(GroupFile(folder, level.id), group.ToJson()));
    }
};

TEST_F(LevelEditorTest, ALevelLaidOutByTapsIsSavedAmongTheOthersAndWonInTheGame)
{
    // Taken before anything is saved, as the base of the file expected below.
    const auto shipped = LevelDataGroup::Parse(*Resources::LoadText("Levels/Main_1/LevelDataGroup_0.asset"));
    for (const int x : {2, -2, 0, 4, 8})
        TapPoint(x, 0);
    TapPoint(8, 0); // Takes that tile away again.
    // No tile lies on the upper layer yet; the tiles at -2 and 2 on either side are what hold this
    // one.
    EXPECT_TRUE(Find("437_[0,0]").Get<CardGenerator>()->IsCover());
    Tap("BtnLevelTwo");
    TapPoint(-1, 0);
    // Four tiles below and one above make five, and an odd number cannot be cleared in pairs.
    Tap("BtnSave");
    EXPECT_EQ(LastToast(), "麻将块数必须是偶数!!!");
    TapPoint(3, 0);
    Tap("m_InputLevel");
    Game().Type("3");
    Tap("BtnSave");
    EXPECT_EQ(LastToast(), "保存Level 3成功");
    // Positions count half tiles: from -2 to the far edge of the tile at 4 are 8 halves, so 4
    // tiles across.
    EXPECT_EQ(TextOf("m_LabelUnit"), "x:4,y:1");

    // The tiles are expected by layer and then by x, not in the order of the taps, and without the
    // one at 8 that was taken away.
    const GameLevel laidOut{3, 2, {{-2, 0, 0}, {0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {-1, 0, 1}, {3, 0, 1}}};
    LevelDataGroup expected = *shipped;
    expected.Put(3, laidOut.ToJson());
    // The whole file is compared, so a save that lost or changed another level of the group would
    // fail here.
    EXPECT_EQ(ReadFile(GroupFile("Main_1", 3)), expected.ToJson());

    Quit();
    m_Options.opensEditor = false;
    m_Options.engine.screenSize.reset();
    TestPlayer::Prepare(Store(), 3);
    Boot();
    TestPlayer player(Game());
    ASSERT_TRUE(player.ReachBoard());
    EXPECT_EQ(CardController::Instance()->OnSaveLevelHistory().value().gameLevel, laidOut);
    ASSERT_TRUE(player.WinLevel());
    EXPECT_EQ(Store().GetInt("CurrentLevel"), 4);
}

TEST_F(LevelEditorTest, ATilePlacedHalfOverItsNeighbourIsPlayedAndResumedAfterAQuitMidPlay)
{
    // The tile at (1, 0) lies half over the one at (0, 0), and a tile on the layer above covers both.
    Tap("BtnLevelTwo");
    // The upper layer is filled first and the lower one after, six tiles in all with the one
    // placed half over.
    for (const int x : {0, 10})
        TapPoint(x, 0);
    Tap("BtnLevelOne");
    for (const int x : {0, 6, 10})
        TapPoint(x, 0);
    // The right half of the button beside a tile lies outside that tile.
    Game().Tap(Game().PointOf(Find("BtnOneGroups").Child(*PanelLevelGenerator::GridIndexOf(1, 0))) + Vec2(12, 0));
    Press("BtnSave", "3");
    EXPECT_EQ(LastToast(), "保存Level 3成功");

    Quit();
    m_Options.opensEditor = false;
    m_Options.engine.screenSize.reset();
    TestPlayer::Prepare(Store(), 3);
    Boot();
    ASSERT_TRUE(TestPlayer(Game()).ReachBoard());
    ASSERT_TRUE(TestPlayer(Game()).TakePair());
    Game().Wait(1s);
    const LevelHistoryData played = CardController::Instance()->OnSaveLevelHistory().value();
    const CardPositions& left = played.gameLevel.cardList;
    // Six tiles less one pair. The odd x of 1 must have survived saving and play without being
    // rounded to a whole tile.
    ASSERT_EQ(left.size(), 4u);
    ASSERT_THAT(left, testing::IsSupersetOf({CardPosition{0, 0, 0}, CardPosition{1, 0, 0}}));

    // Progress is not prepared again this time, so the game finds the level begun and continues
    // it.
    Quit();
    Boot();
    ASSERT_TRUE(TestPlayer(Game()).ReachBoard());
    EXPECT_EQ(GameController::Instance()->StartType(), GameStartType::Continue);
    const LevelHistoryData resumed = CardController::Instance()->OnSaveLevelHistory().value();
    EXPECT_EQ(resumed.gameLevel, played.gameLevel);
    EXPECT_EQ(resumed.valueList, played.valueList);
    EXPECT_EQ(resumed.Score, played.Score);
}

TEST_F(LevelEditorTest, WhatCannotBeLoadedOrSavedIsRefusedAndLosesNothing)
{
    // Two tiles make a level that could be saved, so below it is the number alone that is refused.
    TapPoint(0, 0);
    TapPoint(2, 0);
    // Just outside both ends, negative, no number at all, and one too large for 32 bits.
    for (const char* number : {"0", "-4", "-", "10101", "99999999999"}) {
        for (const char* button : {"BtnSelect", "BtnSave"}) {
            Press(button, number);
            EXPECT_EQ(LastToast(), "关卡id必须在1到10100之间") << number;
        }
    }
    // The first three lie off the grid by column, row and layer; the last repeats the tile already
    // at (0, 0, 0).
    for (const CardPosition stray : {CardPosition{18, 0, 0}, {0, -13, 0}, {0, 0, 6}, {0, 0, 0}}) {
        StoreLevel("Main_1", {101, 7, {{0, 0, 0}, stray}});
        Press("BtnSelect", "101");
        EXPECT_THAT(LastToast(), HasSubstr("加载失败: 麻将块"));
    }

    // A save that writes nothing leaves the title on the level last saved, and its message inside its toast.
    Press("BtnSave", "5");
    ASSERT_EQ(TextOf("TextFile"), "第5关");
    ASSERT_FALSE(ReplaceFile(GroupFile("Main_1", 1), "{\"m_LevelDataLists\": [\"cut off"));
    Press("BtnSave", "1");
    EXPECT_EQ(LastToast(), "保存失败!!! 无法读取LevelDataGroup_0.asset");
    // A save puts its level among the others of the file. As these cannot be read, it must leave
    // the file as it is; writing a fresh group would wipe them out.
    EXPECT_EQ(ReadFile(GroupFile("Main_1", 1)), "{\"m_LevelDataLists\": [\"cut off");
    EXPECT_EQ(TextOf("TextFile"), "第5关");
    ExpectLastToastFits();

    // With a file in its place the folder of group 2 cannot be made, so the save fails on writing,
    // not on reading.
    ASSERT_FALSE(ReplaceFile(GroupFile("Main_2", 1).parent_path(), "a file where the folder should be"));
    Tap("m_BtnAb");
    Tap("BtnSave");
    EXPECT_THAT(LastToast(), HasSubstr("保存失败!!! 无法写入"));
    EXPECT_EQ(TextOf("TextFile"), "第5关");
    ExpectLastToastFits();
    EXPECT_EQ(TextOf("TextCount"), "2");

    // Seventeen loads and saves came before this, yet just three toasts are showing, and these go
    // by themselves.
    EXPECT_EQ(Find("m_ToastParent").ChildCount(), 3);
    Game().Wait(1.7s);
    EXPECT_EQ(Find("m_ToastParent").ChildCount(), 0);
}

TEST_F(LevelEditorTest, SteppingGoesByTheLevelNumberAcrossModesAndGroups)
{
    Press("BtnSelect", "1");
    Tap("m_BtnLastLevel");
    // Stepping back from level 1 stays there.
    EXPECT_EQ(TextOf("TextFile"), "第1关");

    Tap("m_ModeBtn");
    Tap("m_BtnAb");
    // An activity level's id is its group times 10000 plus its number, so 20002 is number 2 of
    // group 2, the one that follows number 1 chosen before the switch.
    StoreLevel("Act_2", {20002, 1, {{0, 0, 0}, {2, 0, 0}}, 36, 2});
    Tap("m_BtnNextLevel");
    EXPECT_EQ(TextOf("TextFile"), "第2关");
    EXPECT_EQ(TextOf("m_LabelTarget"), "id:36");

    // A target that the list does not offer is kept.
    Press("BtnSave", "3");
    EXPECT_EQ(LevelEditorTools::GetLevelDataByID(Mode::Act, 20003, 2)->targetType, 36);

    // Mode and group are expected to outlast a restart.
    Restart();
    EXPECT_EQ(TextOf("m_ModeBtn") + TextOf("m_BtnAb"), "模式:Act关卡组:2");
}

TEST_F(LevelEditorTest, KindsAndTargetsBelongToActivityLevels)
{
    Tap("m_ModeBtn");
    Tap("Flip");
    Tap("m_TargetDropdown");
    Game().Tap("DropdownList/Option1");
    TapPoint(0, 0);
    TapPoint(2, 0);
    Press("BtnSave", "91");
    const auto saved = LevelEditorTools::GetLevelDataByID(Mode::Act, 10091, 1);
    EXPECT_EQ(saved->targetType, GameLevel::Flip);
    // No count was entered; it comes to the two Flip tiles laid out.
    EXPECT_EQ(saved->targetCount, 2);

    Tap("m_ModeBtn");
    TapPoint(4, 0);
    TapPoint(6, 0);
    Tap("BtnSave");
    // Outside activity mode the save is refused, and the message counts the Flip tiles found.
    EXPECT_EQ(LastToast(), "普通关包含翻面快2个!");
}

/// Such a level is won by clearing the board, so the season shows it with the goal of clearing every tile.
TEST_F(LevelEditorTest, AnAutoCollectLevelShowsItsGoalInTheSeason)
{
    Tap("m_ModeBtn");
    Tap("m_TargetDropdown");
    Game().Tap("DropdownList/Option2");
    TapPoint(-2, 0);
    TapPoint(4, 0);
    Tap("AutoTrigger");
    TapPoint(0, 0);
    TapPoint(2, 0);
    Press("BtnSave", "17");
    ASSERT_EQ(LastToast(), "保存Level 10017成功");
    ASSERT_EQ(LevelEditorTools::GetLevelDataByID(Mode::Act, 10017, 1)->targetType, GameLevel::AutoTrigger);

    Quit();
    m_Options.opensEditor = false;
    m_Options.engine.screenSize.reset();
    TestPlayer::Prepare(Store(), 16);
    Store().SetString("AdsModel", R"({"buyNoAds":true})");
    Store().SetString("SignInData", R"({"m_IsUnlock":true,"m_CurDay":7,"m_IsAllComplete":true})");
    // Level 17 with group 1 selects id 10017, the level saved above. The store is filled before
    // the boot so that the season is already running when the game starts.
    Store().SetString("ActSaveData", R"({"m_Season":4,"m_State":1,"m_EndTime":"2026-03-02T12:00:00Z",)"
                                     R"("m_NextStartTime":"2026-03-02T12:00:00Z","m_CurLevel":17,"m_LevelGroupId":1})");
    Boot();
    ASSERT_TRUE(TapWhenReady("ActStartDialog/m_PlayBtn"));
    ASSERT_TRUE(TapWhenReady("ActPanel/m_PlayBtn"));
    TestPlayer player(Game());
    ASSERT_TRUE(player.ReachBoard());
    Game().Wait(3s);
    const Node& strip = *Game().Find("m_ActGameTitleUI/m_Rect");
    ASSERT_TRUE(strip.IsActiveInScene());
    EXPECT_EQ(strip.FindDescendant("m_TitleText")->Get<Text>()->GetText(), Localize("k_match_all"));
    EXPECT_FALSE(strip.FindDescendant("m_TargetObj")->IsActiveInScene());

    ASSERT_TRUE(player.WinLevel());
    ASSERT_TRUE(WaitForPanel("ActSuccessPanel"));
    EXPECT_EQ(Game().Find("ActSuccessPanel/m_TargetText")->Get<Text>()->GetText(), Localize("k_match_all"));
}

TEST(CellData, NeighboursHoldACellDownUntilTheyAreTaken)
{
    CellData left(CardType::None, {-2, 0, 0}), right(CardType::None, {2, 0, 0}), above(CardType::None, {0, 1, 2});
    CellData middle(CardType::None, {0, 0, 0});
    middle.SetCoveredList({&left}, {&right}, {&above}, {});
    middle.AddCard();
    // The tile above is listed first, then those at the left and right.
    EXPECT_THAT(middle.GetCoverPosList(false), ElementsAre(above.m_Pos, left.m_Pos, right.m_Pos));
    // The column and row are the cell's own; layer 3 is one past the tile above, which is on layer
    // 2.
    EXPECT_EQ(middle.GetTopActiveCardOfThis(1), IntVector3(0, 0, 3));

    CellData::List around;
    // Only middle was told of its neighbours, yet they know it in return. Both calls add to one
    // list, which still holds it once.
    left.GetAroundList(around);
    above.GetAroundList(around);
    EXPECT_THAT(around, ElementsAre(&middle));

    above.SetIsFind(true);
    // With nothing above, the cell still counts as covered while both sides are taken; one free
    // side releases it.
    EXPECT_TRUE(middle.IsTop() && middle.IsCovered());
    right.SetIsFind(true);
    EXPECT_FALSE(middle.IsCovered());
}

} // namespace
} // namespace mahjong::LevelEditor
