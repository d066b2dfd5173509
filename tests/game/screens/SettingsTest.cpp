/*
 * Works the settings in a level and on the home screen by tapping their buttons, then reads the
 * outcome back from the modules, the store, the reported events or the drawn nodes. In a level the
 * dialog stops the clock; at home it leads on to links, picture, name and rules. One fixture edits
 * the store file between runs of the game, and another puts its own program for addresses on the
 * search path. Toasts are measured too, since they must fit the screen and leave dialog titles
 * free.
 */
#include "core/Files.h"
#include "core/Format.h"
#include "engine/Screen.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "foundation/storage/SettingModule.h"
#include "game/data/DataManager.h"
#include "game/skin/Style.h"
#include "game/startup/GameManager.h"
#include "platform/Device.h"
#include "support/BoardTest.h"
#include "support/ProgressionTest.h"
#include "support/ScopedVariable.h"
#include "support/SentEvents.h"

#include <sqlite3.h>

#include <thread>

namespace mahjong {
namespace {

namespace fs = std::filesystem;

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class LevelSettings : public BoardTest {
protected:
    void Open()
    {
        ASSERT_TRUE(TapWhenReady("GamePanel/m_BtnSet"));
        ASSERT_TRUE(WaitForPanel("SettingDialog"));
    }

    // The check itself lets a second of game time pass and compares the level's timer on both
    // sides of it.
    bool ClockRuns()
    {
        const Seconds before = Level().GameTimer();
        Game().Wait(1s);
        return Level().GameTimer() > before;
    }
};

TEST_F(LevelSettings, StopTheClockUntilThePlayerIsBackAtTheBoard)
{
    StartLoose({1, 1, 2, 2});
    // Each entry is a sequence of steps from the open dialog to the board, and the clock is
    // checked before every step. Back from the rules has to end at the board, not at the dialog.
    // The restart comes last, because it replaces the four pieces laid here and the final count
    // relies on that.
    const std::vector<std::vector<std::string>> waysOut{{"SettingDialog/m_BtnClose"},
                                                        {"SettingDialog/m_BtnContinue"},
                                                        {"back"},
                                                        {"SettingDialog/m_BtnHow", "back"},
                                                        {"SettingDialog/m_BtnRestart"}};
    for (const auto& steps : waysOut) {
        SCOPED_TRACE(steps.front());
        Open();
        for (const std::string& step : steps) {
            EXPECT_FALSE(ClockRuns());
            step == "back" ? Game().Back() : Game().Tap(step);
        }
        Game().Wait(1s);
        EXPECT_EQ(Game().Panels().back(), "Prefabs/GamePanel");
        EXPECT_TRUE(ClockRuns());
    }
    EXPECT_GT(Level().LevelGemCount(), 4) << "the restart deals the level anew";
    EXPECT_EQ(SentEventNames("set_"), "restart");
}

TEST_F(LevelSettings, SwitchesActAtOnceAndOnlyLastingChangesAreReported)
{
    StartLoose({1, 1, 2, 2});
    Open();
    // Sound is switched twice and ends where it began, so no event names it. The events are sent
    // when the dialog closes: none is there before Back.
    for (const std::string name : {"Music", "Sound", "Vibration", "Highlight", "AutoFit", "Sound"}) {
        ASSERT_TRUE(TapWhenReady("SettingDialog/m_Btn" + name));
        Game().Wait(0.5s);
    }
    EXPECT_TRUE(Game().Find("SettingDialog/m_ImgMusicOff")->IsActive());
    EXPECT_FALSE(Game().Find("SettingDialog/m_ImgMusicOn")->IsActive());
    EXPECT_EQ(SentEventNames("close_"), "");
    Game().Back();
    EXPECT_EQ(SentEventNames("close_"), "set music vibration");
    EXPECT_EQ(SentEventNames("open_"), "highlight Lens");

    Restart();
    const SettingModule& stored = SettingModule::Instance();
    EXPECT_TRUE(stored.AudioEffectState() && stored.HightLightState() && stored.AutoFitState());
    EXPECT_FALSE(stored.AudioMusicState() || stored.VibrateState());
}

/// Another program, or a person, may store a switch in a form that the game doesn't write.
class StoredSwitches : public ProgressionTest {
protected:
    /// Runs a statement on the store as another program would, and gives the rows, one text each.
    std::vector<std::string> Sql(const char* statement)
    {
        sqlite3* database = nullptr;
        sqlite3_open(m_Options.engine.folders.StoreFile().c_str(), &database);
        std::vector<std::string> rows;
        // SQLite takes a plain function here, so the lambda captures nothing and gets the list
        // through the untyped argument. A NULL column arrives as a null pointer and becomes an
        // empty text; returning 0 asks for the next row.
        const auto keep = [](void* rows, int, char** row, char**) {
            static_cast<std::vector<std::string>*>(rows)->push_back(row[0] ? row[0] : "");
            return 0;
        };
        EXPECT_EQ(sqlite3_exec(database, statement, keep, &rows, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
        sqlite3_close(database);
        return rows;
    }
};

TEST_F(StoredSwitches, OnesThatDoNotConvertCountAsAbsentAndStayAsTheyAre)
{
    TestPlayer::Prepare(Store(), 3);
    Store().SetString("LightState", " 1");
    Store().Commit();
    // Hex 30 is the character 0, so a reader that took the blobs as text would find both switches
    // off. The light's " 1" would likewise count as on if the blank were skipped. Instead both
    // blobs leave their switches on and the light stays off, as if nothing were stored.
    Sql("INSERT OR REPLACE INTO prefs VALUES ('AudioMusicState', x'30'), ('VibrateState', x'30')");
    Boot();
    ReachHome();
    const SettingModule& switches = SettingModule::Instance();
    EXPECT_TRUE(switches.AudioMusicState() && switches.VibrateState());
    EXPECT_FALSE(switches.HightLightState());
    Quit();
    // The game has run and quit by now, so this shows that it didn't write over the odd values,
    // neither their type nor their content.
    EXPECT_THAT(Sql("SELECT key || ' ' || typeof(value) || ' ' || quote(value) FROM prefs WHERE key IN "
                    "('AudioMusicState', 'VibrateState', 'LightState', 'AudioEffectState') ORDER BY key"),
                ElementsAre("AudioEffectState text '1'", "AudioMusicState blob X'30'", "LightState text ' 1'",
                            "VibrateState blob X'30'"));
}

class HomeSettings : public ProgressionTest {
protected:
    void SetUp() override
    {
        BootAtHome(3);
        Press("HomePanel/m_BtnSet");
    }

    void Press(const std::string& path)
    {
        ASSERT_TRUE(TapWhenReady(path));
        Game().Wait(0.6s);
    }

    void Rename(const std::string& name)
    {
        Game().Tap("PlayerNameDialog/m_InputPlayerName");
        Game().Type(name);
        Press("PlayerNameDialog/m_BtnConfirm");
    }
};

TEST_F(HomeSettings, LinksOpenTheMailAndTheLegalPages)
{
    for (const std::string name : {"m_BtnContact", "m_BtnService", "m_BtnPrivacy"})
        Press("SettingHomeDialog/" + name);
    EXPECT_THAT(m_Device->openedUrls,
                ElementsAre(StartsWith("mailto:"), EndsWith("terms.html"), EndsWith("privacy.html")));
}

/// The home settings on the real machine, whose program for addresses may be missing or fail.
class HomeSettingsOnThisMachine : public HomeSettings {
protected:
    void SetUp() override
    {
        // The folder and the device must be in place before the base's SetUp, which boots the game
        // with these options.
        fs::create_directory(m_Programs);
        m_Options.engine.device = MakeSystemDevice();
        HomeSettings::SetUp();
    }

    /// Lets the program end with this status, or leaves it out when there is none.
    void InstallOpener(std::optional<int> status)
    {
        const fs::path opener = m_Programs / "xdg-open";
        fs::remove(opener);
        if (!status)
            return;
        ASSERT_FALSE(ReplaceFile(opener, Format("#!/bin/sh\nexit {0}\n", *status)));
        fs::permissions(opener, fs::perms::owner_all);
    }

    /// The toast that comes up within a few seconds, as the program ends in its own time.
    const Node* AwaitToast()
    {
        // The opener runs in real time and the toast in game time, so each try spends some of
        // both: fifty tries make about one real second and five of the game. Null means that no
        // toast came.
        for (int tries = 0; tries < 50; ++tries) {
            if (const Node* toast = Game().Find("MessagePanel/m_Rect"))
                return toast;
            std::this_thread::sleep_for(20ms);
            Game().Wait(0.1s);
        }
        return nullptr;
    }

    // Members are built in the order they are declared: the folder's path has to exist before
    // m_Path hands it to PATH. As the sole folder there, it hides the machine's own openers.
    const fs::path m_Programs = m_Folder / "programs";
    const ScopedVariable m_Path{"PATH", m_Programs.c_str()};
};

TEST_F(HomeSettingsOnThisMachine, WhereNoProgramOpensAnAddressTheToastGivesIt)
{
    const std::pair<const char*, std::string> links[] = {{"m_BtnContact", "support@example.com"},
                                                         {"m_BtnService", "/Pages/terms.html"},
                                                         {"m_BtnPrivacy", "/Pages/privacy.html"}};
    // No program, one that fails with 4 and one that succeeds. An empty status doesn't equal 0, so
    // the first two both go on to the toast, and success has to bring none.
    for (const std::optional<int> status : {std::optional<int>(), std::optional(4), std::optional(0)}) {
        SCOPED_TRACE(status ? Format("the program ends with {0}", *status) : "no program");
        InstallOpener(status);
        for (const auto& [button, address] : links) {
            SCOPED_TRACE(button);
            Press(std::string("SettingHomeDialog/") + button);
            const Node* toast = AwaitToast();
            if (status == 0) {
                EXPECT_FALSE(toast);
                continue;
            }
            ASSERT_TRUE(toast);
            const std::string& text = TextOf("MessagePanel/m_Rect");
            EXPECT_THAT(text, HasSubstr(address));
            EXPECT_THAT(text, Not(HasSubstr("subject"))) << "the mailbox alone";
            EXPECT_EQ(toast->WorldRect().Intersection(Rect({0, 0}, Screen::Size())), toast->WorldRect());
            Game().Wait(8s);
            EXPECT_FALSE(Game().Find("MessagePanel")) << "the toast goes in its time";
        }
    }
}

TEST_F(HomeSettings, APictureIsStoredOnlyWhenConfirmed)
{
    EXPECT_TRUE(IsShown("SettingHomeDialog/m_ImgHeadPoint"));
    // Both rounds pick picture 5. Closing leaves 0 stored, and the settings go on showing it;
    // confirming stores 5. The mark inside the picture dialog moves in either case.
    for (const auto& [button, stored] : {std::pair("m_BtnClose", 0), std::pair("m_BtnConfirm", 5)}) {
        Press("SettingHomeDialog/m_BtnHead");
        Press("PlayerHeadDialog/head_5");
        EXPECT_TRUE(IsShown("PlayerHeadDialog/head_5/img_select"));
        EXPECT_FALSE(IsShown("PlayerHeadDialog/head_0/img_select"));
        Press(std::string("PlayerHeadDialog/") + button);
        EXPECT_EQ(PlayerDataModule::Instance().PlayerHeadID(), stored);
        EXPECT_EQ(Game().Find("SettingHomeDialog/m_ImgHead")->Get<Image>()->GetSprite(),
                  DataManager::Instance()->GetHeadByID(stored));
    }
    EXPECT_FALSE(IsShown("SettingHomeDialog/m_ImgHeadPoint"));
}

TEST_F(HomeSettings, ANameNeedsTwoCharactersAndIsNeverMarkUp)
{
    const std::string first = PlayerDataModule::Instance().PlayerName();
    Press("SettingHomeDialog/m_BtnName");
    // The emoji is dropped, which leaves one letter, and the dialog stays open with the old name
    // kept.
    Rename("梅😀");
    EXPECT_TRUE(Game().IsOpen("PlayerNameDialog"));
    EXPECT_EQ(PlayerDataModule::Instance().PlayerName(), first);

    Game().Back();
    Press("SettingHomeDialog/m_BtnName");
    Rename("<b>A</b>");
    EXPECT_EQ(PlayerDataModule::Instance().PlayerName(), "<b>A</b>");
    EXPECT_EQ(TextOf("SettingHomeDialog/m_LabelName"), "<b>A</b>");
    // Eight glyphs are the eight characters typed, 3 + 1 + 4. Read as mark-up, the text would draw
    // just the A.
    EXPECT_EQ(Game().Find("SettingHomeDialog/m_LabelName")->Get<Text>()->Layout().glyphs.size(), 8u);
}

TEST_F(HomeSettings, ANameHoldsTwelveWholeLettersWithTheirMarks)
{
    const std::string letter = "E\u0327\u0301"; // One letter of three characters.
    struct Case {
        std::string typed, stored;
    };
    // The first name is six letters in fourteen characters and stays whole. In the second the
    // twelve plain letters fill the name, so the marked one and the M go. In the third the first
    // marked letter is the twelfth and keeps its marks, while the next goes as a whole.
    for (const auto& [typed, stored] :
         {Case{"AB" + letter + letter + letter + letter, "AB" + letter + letter + letter + letter},
          Case{"ABCDEFGHIJKL" + letter + "M", "ABCDEFGHIJKL"},
          Case{"ABCDEFGHIJK" + letter + letter, "ABCDEFGHIJK" + letter}}) {
        Press("SettingHomeDialog/m_BtnName");
        Rename(typed);
        EXPECT_EQ(PlayerDataModule::Instance().PlayerName(), stored) << typed;
    }
}

/// Only letters that are drawn count towards either limit: not blanks, format characters or marks on nothing.
TEST_F(HomeSettings, ANameNeedsTwoLettersThatAreDrawn)
{
    const std::string first = PlayerDataModule::Instance().PlayerName();
    // One letter is too few whether it is one character or a base with a mark, and a blank or a
    // zero-width space beside it doesn't help. In the text that ends in B the mark sits on a
    // blank, so B alone counts.
    for (const std::string refused :
         {"\u00e9", "e\u0301", "\u6885", "A ", "  ", "\u00a0\u00a0", "\u3000\u3000", "\u200b\u200b", "A\u200b",
          "\u0301\u0301\u0301", " \u0301B", "\U0001F468\u200d\U0001F469\u200d\U0001F467"}) {
        Press("SettingHomeDialog/m_BtnName");
        Rename(refused);
        EXPECT_TRUE(Game().IsOpen("PlayerNameDialog")) << refused;
        EXPECT_EQ(TextOf("MessagePanel"), "A name needs at least 2 characters.") << refused;
        EXPECT_EQ(PlayerDataModule::Instance().PlayerName(), first) << refused;
        Game().Back();
        Game().Wait(3s); // Until the toast has gone.
    }
    // A leading mark and a blank in the middle are stored as typed; they just don't add to the
    // count of two.
    for (const std::string taken : {"\u00e9e\u0301", "\u6885\u674e", "A\u00a0B", "\u0301AB", "\u5c0f \u660e"}) {
        Press("SettingHomeDialog/m_BtnName");
        Rename(taken);
        EXPECT_EQ(PlayerDataModule::Instance().PlayerName(), taken);
    }
    // Twelve letters and the blanks between them.
    Press("SettingHomeDialog/m_BtnName");
    // M is the thirteenth letter and is cut, while the blank before it costs nothing and stays at
    // the end.
    Rename("A B C D E F G H I J K L M");
    EXPECT_EQ(PlayerDataModule::Instance().PlayerName(), "A B C D E F G H I J K L ");
}

/// However many marks are typed on a letter, at once or one at a time, it keeps the first few: the field never holds
/// more than twelve letters with their marks, so each key costs no more than the last.
TEST_F(HomeSettings, ALetterCarriesAFewMarksHoweverManyAreTyped)
{
    constexpr std::size_t MostMarks = InputField::MostMarksPerLetter;
    std::string run = "e";
    for (int mark = 0; mark < 10'000; ++mark)
        run += "\u0301";
    std::string kept = "e";
    for (std::size_t mark = 0; mark < MostMarks; ++mark)
        kept += "\u0301";

    Press("SettingHomeDialog/m_BtnName");
    Rename("A" + run);
    // The length is compared first and stops the test, so a name that kept ten thousand marks
    // isn't printed in full.
    ASSERT_EQ(PlayerDataModule::Instance().PlayerName().size(), kept.size() + 1);
    EXPECT_EQ(PlayerDataModule::Instance().PlayerName(), "A" + kept);

    Press("SettingHomeDialog/m_BtnName");
    Game().Tap("PlayerNameDialog/m_InputPlayerName");
    const InputField& field = *Ref(Game().Find("PlayerNameDialog/m_InputPlayerName"))->Get<InputField>();
    std::size_t longest = 0;
    // Fourteen letters of twenty marks go past both limits. The length is taken after every mark,
    // so a passing excess would show in longest even if a later key removed it.
    for (int letter = 0; letter < 14; ++letter) {
        Game().Type("E");
        for (int mark = 0; mark < 20; ++mark) {
            Game().Type("\u0327");
            longest = std::max(longest, field.GetText().size());
        }
    }
    std::string full;
    for (int letter = 0; letter < 12; ++letter) {
        full += "E";
        for (std::size_t mark = 0; mark < MostMarks; ++mark)
            full += "\u0327";
    }
    ASSERT_EQ(longest, full.size()) << "the most that the field held at once";
    EXPECT_EQ(field.GetText(), full);
    Press("PlayerNameDialog/m_BtnConfirm");
    EXPECT_EQ(PlayerDataModule::Instance().PlayerName(), full);
}

/// A letter that none of the game's fonts draws would show as a box: it is refused as it is typed, with a toast.
/// Emoji go as they always went, without one.
TEST_F(HomeSettings, LettersThatNoFontDrawsAreRefusedWithAToast)
{
    Press("SettingHomeDialog/m_BtnName");
    Game().Tap("PlayerNameDialog/m_InputPlayerName");
    const InputField& field = *Ref(Game().Find("PlayerNameDialog/m_InputPlayerName"))->Get<InputField>();
    // The emoji vanishes without a toast. Of the next text the three leading letters are refused
    // with one, while the blank and the letters after it, from several scripts, are kept.
    Game().Type("\U0001F600Li");
    EXPECT_EQ(field.GetText(), "Li");
    EXPECT_FALSE(Game().Find("MessagePanel"));
    Game().Type("\u05e9\u05e8\u05d4 \u6885\u3042\ud55c\u00e9\u0416");
    EXPECT_EQ(field.GetText(), "Li \u6885\u3042\ud55c\u00e9\u0416");
    EXPECT_EQ(TextOf("MessagePanel"), "This letter can't be shown in the game.");
    Press("PlayerNameDialog/m_BtnConfirm");
    EXPECT_EQ(PlayerDataModule::Instance().PlayerName(), "Li \u6885\u3042\ud55c\u00e9\u0416");
}

TEST_F(HomeSettings, TheToastAboutAShortNameLeavesTheTitleInSight)
{
    Press("SettingHomeDialog/m_BtnName");
    Rename("A");
    const Node* toast = Game().Find("MessagePanel/m_Rect");
    const Node* title = Game().Find("PlayerNameDialog/ribbon");
    ASSERT_TRUE(toast && title);
    EXPECT_FALSE(toast->WorldRect().Overlaps(title->WorldRect()));
    EXPECT_EQ(toast->WorldRect().Intersection(Rect({0, 0}, Screen::Size())), toast->WorldRect());
}

/// A toast hugs its text, whether it wraps, shrinks to keep a long address whole, or takes a line per line.
TEST_F(HomeSettings, AToastHugsItsTextHoweverLongTheText)
{
    const std::string texts[] = {
        "Saved.",
        Localize("k_link_no_browser", "/usr/share/games/mahjong/Pages/terms.html"),
        Localize("k_link_no_mail_program", "a.very.long.support.address.for.the.team@support-department.example.com"),
        "\u65e0\u6cd5\u6253\u5f00\u90ae\u4ef6\u7a0b\u5e8f\u3002\n"
        "a.very.long.support.address.for.the.team@support-department.example.com",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        GameManager::Instance()->ShowMessage(text);
        Game().Wait(0.3s);
        const Node* toast = Game().Find("MessagePanel/m_Rect");
        ASSERT_TRUE(toast);
        Text& label = *Ref(Game().Find("MessagePanel/m_Rect/MessageText"))->Get<Text>();
        const TextLayout& laidOut = label.Layout();
        EXPECT_GE(laidOut.fontSize, Skin::SmallestText);
        EXPECT_NEAR(label.Owner().Size().y, laidOut.size.y, 4) << "no room above and below the text";
        EXPECT_NEAR(label.Owner().Size().x, laidOut.size.x, 4) << "no room beside the text";
        EXPECT_EQ(toast->WorldRect().Intersection(Rect({0, 0}, Screen::Size())), toast->WorldRect());
        // The toast has to be gone before the next round, or Find could measure the old one in
        // place of the new.
        Game().Wait(3s);
        ASSERT_FALSE(Game().Find("MessagePanel"));
    }
}

/// A toast that comes up as a dialog grows in stays clear of the title that the dialog will have, not of its small
/// first self, which the grown title would then cover.
TEST_F(HomeSettings, AToastLeavesTheTitleOfADialogStillGrowingInSight)
{
    const std::string address = "a.very.long.support.address.for.the.team@support-department.example.com";
    for (const std::string dialog : {"PlayerNameDialog", "PlayerHeadDialog"}) {
        SCOPED_TRACE(dialog);
        // Tap is used here and not Press, whose wait of 0.6 s would let the dialog grow before the
        // toast comes.
        Game().Tap(dialog == "PlayerNameDialog" ? "SettingHomeDialog/m_BtnName" : "SettingHomeDialog/m_BtnHead");
        Game().Wait(0.05s);
        GameManager::Instance()->ShowMessage(Localize("k_link_no_mail_program", address));
        Game().Wait(0.6s);
        const Node* toast = Game().Find("MessagePanel/m_Rect");
        const Node* title = Game().Find(dialog + "/ribbon");
        ASSERT_TRUE(toast && title);
        EXPECT_FALSE(toast->WorldRect().Overlaps(title->WorldRect()));
        EXPECT_EQ(toast->WorldRect().Intersection(Rect({0, 0}, Screen::Size())), toast->WorldRect());
        Game().Wait(3s);
        Game().Back();
        Game().Wait(1s);
    }
}

TEST_F(HomeSettings, TheRulesTurnOnePageByButtonOrLongSwipe)
{
    Press("SettingHomeDialog/m_BtnHow");
    // The strip lies one page width further left for each page: twice the width at page 2. The
    // first page offers one button onward, the middle one both ways, and the last the way back and
    // the close.
    const auto expectPage = [&](int page) {
        Game().Wait(1s);
        const Node& strip = *Game().Find("HowToPlayDialog/m_Page/Content");
        EXPECT_FLOAT_EQ(strip.AnchoredPosition().x, -strip.Parent()->Size().x * float(page));
        EXPECT_EQ(IsShown("HowToPlayDialog/m_BtnRightCenter"), page == 0);
        EXPECT_EQ(IsShown("HowToPlayDialog/m_BtnLeft"), page > 0);
        EXPECT_EQ(IsShown("HowToPlayDialog/m_BtnRight"), page == 1);
        EXPECT_EQ(IsShown("HowToPlayDialog/m_BtnDownClose"), page == 2);
        EXPECT_EQ(Game().Find("HowToPlayDialog/m_CtnPoint")->Child(page).Get<Image>()->GetColor().a, 1);
    };
    // The swipes run on from one another. From page 0 a pull to the right and 90 to the left
    // change nothing, 160 turns to page 1, and 500 turns to page 2, one page despite its length.
    // Beyond the last page 400 does nothing, and 160 to the right goes back to page 1.
    for (const auto& [swipe, page] : {std::pair(400.f, 0), {-90, 0}, {-160, 1}, {-500, 2}, {-400, 2}, {160, 1}}) {
        SCOPED_TRACE(swipe);
        Game().Drag({540, 900}, {540 + swipe, 900});
        expectPage(page);
    }
    // These go on from page 1, where the swipes ended, and finish on page 2, where the close
    // button is shown.
    for (const auto& [button, page] : {std::pair("Left", 0), {"RightCenter", 1}, {"Right", 2}}) {
        Press(std::string("HowToPlayDialog/m_Btn") + button);
        expectPage(page);
    }
    Press("HowToPlayDialog/m_BtnDownClose");
    EXPECT_THAT(Game().Panels(), ElementsAre("Prefabs/HomePanel"));
}

TEST_F(HomeSettings, TheGameQuitsOnlyWhenThePlayerSaysSo)
{
    // The settings must go first, so that Back reaches the home screen and asks about leaving.
    Press("SettingHomeDialog/m_BtnClose");
    for (const std::string button : {"m_BtnCancel", "m_BtnClose", "m_BtnExit"}) {
        // Checked at the top of each round, this shows that the button before, cancel or close,
        // kept the game running. Exit comes last because it ends the game.
        ASSERT_FALSE(Game().HasQuit());
        Game().Back();
        Press("ExitDialog/" + button);
    }
    EXPECT_TRUE(Game().HasQuit());
}

} // namespace
} // namespace mahjong
