/// Runs the two programs as a user would.
#include "core/Files.h"
#include "core/Json.h"
#include "core/Strings.h"
#include "platform/Bitmap.h"
#include "platform/KeyValueStore.h"
#include "platform/StoreFile.h"
#include "support/DamagedInstall.h"
#include "support/TempFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

namespace mahjong {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Runs the built programs through the shell in a temporary folder, so a test begins without saved
// state unless it stores some. ReturningPlayer and Install prepare what a run will find. Run
// replaces m_Output and m_Errors, so what one run printed must be checked before the next.
class ProgramTest : public testing::Test {
protected:
    /// Returns the exit status. The command runs in the test's folder, which is also its home.
    int Run(std::string_view command, std::string_view input = {})
    {
        // ReplaceFile gives something true on failure, hence the EXPECT_FALSE here and in the
        // tests. The input is a file named "in", so a program reaches its end after the last
        // command.
        EXPECT_FALSE(ReplaceFile(m_Folder / "in", input));
        // The link leads to the test's own binary; the programs are expected in the same folder.
        const auto programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        // env -i empties the environment, so neither a display nor settings of the machine leak
        // in. The command is put in unquoted, which lets callers place assignments such as
        // SDL_VIDEODRIVER=dummy before the program for env to apply. /usr/bin is there for tools
        // such as timeout.
        const int status =
            std::system(fmt::format("cd '{0}' && env -i HOME='{0}' PATH='{1}:/usr/bin' {2} <in >out 2>err",
                                    m_Folder.Path().string(), programs.string(), command)
                            .c_str());
        m_Output = Split(ReadFile(m_Folder / "out").value(), '\n');
        m_Errors = Split(ReadFile(m_Folder / "err").value(), '\n');
        // A shell that did not exit normally gives -1, which matches none of the statuses that the
        // tests expect.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    /// Of the log under the test's home.
    std::vector<std::string> LogLines() const
    {
        // Without a log file this is the log of a program that wrote nothing, not a failure.
        return Split(ReadFile(m_Folder / ".local/state/mahjong/mahjong.log").value_or(""), '\n');
    }

    /// Where the build put the resources.
    static std::filesystem::path Shipped()
    {
        // Two steps up from the binary: for "/b/bin/test" this is "/b/share/mahjong".
        return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/mahjong";
    }

    /// Those of the copy that `Install` makes.
    std::filesystem::path Resources() const { return m_Folder / "install/share/mahjong"; }

    /// An installed copy of both programs, whose resources are as a bad disk or a bad build would leave them: one
    /// shipped file holds `bytes`, or is missing. Returns the folder of the programs.
    std::filesystem::path Install(const std::filesystem::path& file, const std::optional<std::string>& bytes)
    {
        namespace fs = std::filesystem;
        const fs::path programs = m_Folder / "install/bin";
        // True only when the folder is new, so a test that installs repeatedly copies the programs
        // once and replaces just the resources.
        if (fs::create_directories(programs)) {
            for (const char* program : {"mahjong", "mahjong-drive"})
                fs::copy_file(fs::read_symlink("/proc/self/exe").parent_path() / program, programs / program);
        }
        DamagedCopy(Shipped(), Resources(), file, bytes);
        return programs;
    }

    /// Stores a player who has been at level 26, past the first screens, and owns the first themes.
    void ReturningPlayer()
    {
        // Local on purpose of its lifetime: the store has to be closed again when this returns,
        // since a program that finds it held open reports that the game is already running.
        KeyValueStore save(m_Folder / ".local/share/mahjong/prefs.db");
        save.SetInt("AppFirstOpen", 1);
        save.SetInt("PrivacyConfirm", 1);
        save.SetInt("CurrentLevel", 26);
        save.SetString("ThemeUnLockData", R"({"m_BgLists":[0,1,2,3],"m_TileLists":[0,1,2,3]})");
        EXPECT_TRUE(save.Save());
    }

    TempFolder m_Folder;
    std::vector<std::string> m_Output;
    std::vector<std::string> m_Errors;
};

TEST_F(ProgramTest, WhatKeepsTheGameFromStartingIsOneLineAndAFailure)
{
    ASSERT_FALSE(ReplaceFile(m_Folder / "bad.json", "{\n\n  oops"));
    // Each command with a piece of the complaint it must cause. The first fails because Run passes
    // no display on.
    const std::pair<const char*, const char*> cases[] = {{"mahjong", "no display"},
                                                         {"mahjong --frobnicate", "--frobnicate"},
                                                         {"mahjong --window 540", "--window"},
                                                         {"mahjong --property x", "--property"},
                                                         {"mahjong --config gone.json", "gone.json"},
                                                         {"mahjong --config bad.json", "line 3"},
                                                         {"mahjong-drive --now tomorrow", "--now"}};
    for (const auto& [command, complaint] : cases) {
        const int status = Run(command);
        EXPECT_GT(status, 0) << command;
        // Exactly one line, so a complaint that is printed twice fails as well.
        EXPECT_THAT(m_Errors, ElementsAre(HasSubstr(complaint)));
        // A player who starts the game from a desktop sees no standard error: what keeps it from starting, beyond a
        // flag mistyped, is in the log as well.
        if (status == 1) {
            EXPECT_THAT(LogLines(), testing::Contains(HasSubstr(complaint))) << command;
        }
    }

    // Holding the store open plays the part of a running first copy. It comes after the cases
    // above, which would otherwise meet this complaint instead of their own, and it lives to the
    // end of the test.
    const KeyValueStore firstCopy(m_Folder / ".local/share/mahjong/prefs.db");
    EXPECT_GT(Run("mahjong-drive"), 0);
    EXPECT_THAT(m_Errors, ElementsAre(HasSubstr("already running")));
    EXPECT_THAT(LogLines(), testing::Contains(HasSubstr("already running")));
}

TEST_F(ProgramTest, AShippedFileThatIsMissingOrNotAsShippedStopsTheGameWhenItIsFirstReadNamingIt)
{
    const std::filesystem::path store = m_Folder / ".local/share/mahjong/prefs.db";
    ReturningPlayer();
    // Read before any run, to compare with what is left after a stop at the start.
    const StoredValues before = StoreFile::Read(store);

    // Works on a copy of the shipped bytes; the build's own file is not written.
    const auto changed = [&](const std::string& file, const auto& change) {
        std::string bytes = ReadFile(Shipped() / file).value();
        change(bytes);
        return bytes;
    };
    // Flips the lowest bit of one byte, so the length stays the same and only the content differs.
    // A place beyond the end throws instead of leaving the file intact.
    const auto flipped = [](std::size_t place) { return [place](std::string& bytes) { bytes.at(place) ^= 1; }; };
    // Level 26 becomes a copy of level 27, and still reads; a name of an opponent becomes a number, and the table still
    // reads. The build's list is gone, or has Windows line endings and a changed line for the tiles' atlas.
    Json levels = ParseJson(ReadFile(Shipped() / "Levels/Main_1/LevelDataGroup_0.asset").value());
    // The list counts from zero, so index 25 is level 26, the one that the stored player opens.
    levels["m_LevelDataLists"][25] = levels["m_LevelDataLists"][26];
    Json names = ParseJson(ReadFile(Shipped() / "RankBotNameGroup.json").value());
    names["m_BotNameLists"][3] = 7;
    const std::string crlfManifest = changed("manifest.txt", [](std::string& list) {
        // Searched for before the line endings change, because the pattern ends in a bare line
        // feed.
        const auto line = list.find(" Art/tiles0.json\n");
        // The character after the preceding line feed is the first of that line. If the line is
        // the first in the list, rfind gives npos, and adding 1 wraps to 0, which is right too. A
        // '0' becomes '1' and anything else '0', so the line does change.
        list.at(list.rfind('\n', line) + 1) = list.at(list.rfind('\n', line) + 1) == '0' ? '1' : '0';
        list = ReplaceAll(list, "\n", "\r\n");
    });
    struct Damage {
        std::string file;
        std::optional<std::string> bytes;
        // Whether the stop comes before the first command is answered. It is false for files that
        // are read later, such as a level or a sound.
        bool isAtStart = true;
        // The file that the message must name. It defaults to the damaged one, which works because
        // members are initialized in the order of declaration, and differs for the changed
        // manifest, where the atlas is blamed.
        std::string named = file;
        // Leaves the first screens and opens the level. The closing "panels" is a witness: its
        // answer would show that the game got past the damage.
        std::string script = "wait 8\nback\nwait 2\ntap HomePanel/m_BtnLevel\nwait 10\npanels\n";
    };
    const Damage damages[] = {
        {"Levels/Main_1/LevelDataGroup_0.asset", ToJsonText(levels), false},
        {"RankBotNameGroup.json", ToJsonText(names)},
        {"manifest.txt", std::nullopt},
        {"manifest.txt", crlfManifest, true, "Art/tiles0.json"},
        {"Art/tiles0.json", std::nullopt},
        {"Fonts/Lato-Bold.ttf",
         changed("Fonts/Lato-Bold.ttf", [](std::string& font) { font.resize(font.size() / 2); })},
        {"Texts/en.json", changed("Texts/en.json", flipped(200))},
        {"settings.json", "{}"},
        {"settings.json", changed("settings.json", flipped(100))},
        {"Sounds/btn_click.wav", changed("Sounds/btn_click.wav", flipped(5000)), false},
        {"Pages/privacy.html", changed("Pages/privacy.html", flipped(300)), false, "Pages/privacy.html",
         "wait 8\nback\nwait 2\ntap HomePanel/m_BtnSet\nwait 2\ntap m_BtnPrivacy\nwait 2\npanels\n"}};
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.file);
        // Each round begins with the same stored player; what the previous run saved must not
        // count. The removal also proves that there was a store to remove.
        ASSERT_TRUE(std::filesystem::remove(store));
        ReturningPlayer();
        const std::filesystem::path programs = Install(damage.file, damage.bytes);
        EXPECT_EQ(
            Run(fmt::format("'{}' --now 2026-03-01T12:00:00Z", (programs / "mahjong-drive").string()), damage.script),
            1);
        const std::string reason =
            fmt::format("The resource {} is missing or damaged", (Resources() / damage.named).string());
        EXPECT_THAT(m_Errors, testing::Contains(HasSubstr(reason)));
        EXPECT_THAT(LogLines(), testing::Contains(HasSubstr(reason)));
        // A successful answer to "panels" contains that word, so its absence shows that the script
        // was cut short.
        EXPECT_THAT(m_Output, testing::Not(testing::Contains(HasSubstr("panels")))) << "the game stopped before";
        if (damage.isAtStart) {
            EXPECT_THAT(m_Output, testing::IsEmpty()) << "no command is carried out";
            // What is stored stays; a stop within the first frame may leave a new player's defaults beside it.
            EXPECT_THAT(StoreFile::Read(store), testing::IsSupersetOf(before));
        }
    }
}

TEST_F(ProgramTest, AFileInTheResourcesThatTheBuildDidNotListIsNoneOfTheChecksBusiness)
{
    ReturningPlayer();
    // No shipped file has this name, so the copy is complete and merely has one file too many.
    const std::filesystem::path programs = Install("Art/board copy.json", "garbage");
    EXPECT_EQ(Run(fmt::format("'{}' --now 2026-03-01T12:00:00Z", (programs / "mahjong-drive").string()),
                  "wait 8\nback\nwait 2\ntap HomePanel/m_BtnLevel\nwait 10\n"),
              0);
    EXPECT_THAT(m_Errors, testing::Not(testing::Contains(HasSubstr("board copy"))));
    // The windowed game does not end by itself, so timeout sends it SIGTERM after 4 seconds. With
    // --preserve-status the result is the game's own status, and 0 means that it ran until then
    // and quit normally. The dummy drivers stand in for a screen and a sound card.
    EXPECT_EQ(
        Run(fmt::format("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout --preserve-status --kill-after=60 4 '{}'",
                        (programs / "mahjong").string())),
        0);
    EXPECT_THAT(m_Errors, testing::Not(testing::Contains(HasSubstr("board copy"))));
}

TEST_F(ProgramTest, APictureThatDoesNotDecodeStopsTheDriveWhereItIsDrawnAsItStopsTheWindowedGame)
{
    // The loading screen's page, of the right size.
    const std::string page = "Art/loading_0.png";
    // As many bytes as the shipped picture has, so its size gives nothing away.
    const std::filesystem::path programs =
        Install(page, std::string(std::filesystem::file_size(Shipped() / page), 'x'));
    const std::string reason = fmt::format("The resource {} is missing or damaged", (Resources() / page).string());
    // The input ends with the shot: nothing follows that would run a frame.
    EXPECT_EQ(
        Run(fmt::format("'{}' --now 2026-03-01T12:00:00Z", (programs / "mahjong-drive").string()), "shot a.png\n"), 1);
    EXPECT_THAT(m_Errors, testing::Contains(HasSubstr(reason)));
    // Not even a refusal is printed for the shot, and below, no picture is left behind.
    EXPECT_THAT(m_Output, testing::IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(m_Folder / "a.png"));

    // The same installation in the windowed game. Here the status is 1 because the game stops on
    // its own account; a game that lasted until the signal and quit normally would give 0.
    EXPECT_EQ(
        Run(fmt::format("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout --preserve-status --kill-after=60 4 '{}'",
                        (programs / "mahjong").string())),
        1);
    EXPECT_THAT(m_Errors, testing::Contains(HasSubstr(reason)));
}

TEST_F(ProgramTest, APlayersCopyOfTheTextsThatDoesNotReadIsNamedAndTheShippedTextsAreShown)
{
    ReturningPlayer();
    // Under the player's data folder, apart from the shipped resources, which stay intact in this
    // test.
    const std::filesystem::path copy = m_Folder / ".local/share/mahjong/Assets/Resources/Texts/en.json";
    // The text breaks off after a colon, so it is not valid JSON.
    ASSERT_FALSE(ReplaceFile(copy, "{\"k_privacy_title\": "));
    // Status 0, unlike for a damaged shipped file: the fault is logged and the game goes on.
    EXPECT_EQ(
        Run("mahjong-drive --now 2026-03-01T12:00:00Z", "wait 8\nback\nwait 2\ntap HomePanel/m_BtnLevel\nwait 10\n"),
        0);
    EXPECT_THAT(LogLines(),
                testing::Contains(HasSubstr(fmt::format("The resource {} is missing or damaged", copy.string()))));
    // The shipped texts must fill in completely; a key without a text would leave this line in the
    // log.
    EXPECT_THAT(LogLines(), testing::Not(testing::Contains(HasSubstr("There is no text for the key"))));
}

TEST_F(ProgramTest, TheUsersSettingsOverlayTheShippedOnes)
{
    // Holds a single setting. The version printed below must come from here, not from the shipped
    // settings.
    ASSERT_FALSE(ReplaceFile(m_Folder / ".config/mahjong/settings.json", R"({"version": "7.7.7"})"));
    EXPECT_EQ(Run("mahjong --version"), 0);
    EXPECT_THAT(m_Output, ElementsAre("mahjong 7.7.7"));
}

TEST_F(ProgramTest, SigtermIsAnOrderlyQuit)
{
    // The signal comes after 4 seconds, and the status is that of the game. One that ignored the
    // signal would be killed 60 seconds later and fail the test.
    EXPECT_EQ(Run("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout --preserve-status --kill-after=60 4 mahjong"),
              0);
    // The home was empty at the start, so any key found here was saved by the run.
    EXPECT_FALSE(KeyValueStore(m_Folder / ".local/share/mahjong/prefs.db").Keys().empty());
}

TEST_F(ProgramTest, DriveAnswersEveryCommandWithOneLine)
{
    // Each command with the "ok" it must be answered with. "shot in/x.png" is refused because "in"
    // is the file that Run feeds the program, not a folder. The last command is a byte that is not
    // valid UTF-8, and its answer must still parse as JSON.
    const std::pair<const char*, bool> script[] = {
        {"wait 0.5", true},           {"panels", true},         {"buttons", true},      {"tap 10 10", true},
        {"drag 1 1 90 90", true},     {"back", true},           {"type a b", true},     {"pause", true},
        {"skip 3600", true},          {"resume", true},         {"shot a b.png", true}, {"dance", false},
        {"wait -1", false},           {"wait nan", false},      {"tap 1", false},       {"back 2", false},
        {"tap Nowhere/m_Btn", false}, {"shot in/x.png", false}, {"\xff", false}};
    std::string input;
    for (const auto& [command, isOk] : script)
        input += fmt::format("{}\n", command);

    // Refused commands do not change the exit status: it is 0 although several of them fail.
    EXPECT_EQ(Run("mahjong-drive --window 90x160 --seed 3 --now 2026-03-01T12:00:00Z", input), 0);
    // Stops the test on a mismatch, since the loop uses the same index for the answers and the
    // script.
    ASSERT_EQ(m_Output.size(), std::size(script));
    for (std::size_t index = 0; index < m_Output.size(); ++index)
        EXPECT_EQ(ParseJson(m_Output[index])["ok"], script[index].second) << script[index].first << m_Output[index];
    // The answer to the second command: half a second after the start the loading panel is still
    // the only one.
    EXPECT_EQ(m_Output[1], R"({"ok":true,"panels":["Prefabs/LoadPanel"]})");
    // The picture has the size given by --window, and its name keeps the space, so "a b.png" is
    // one argument.
    EXPECT_EQ(Bitmap::LoadPng(m_Folder / "a b.png").value().Box(), (PixelBox{0, 0, 90, 160}));
}

} // namespace
} // namespace mahjong
