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

#include <tuple>

namespace mahjong {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ProgramTest : public testing::Test {
protected:
    /// Returns the exit status. The command runs in the test's folder, which is also its home.
    int Run(std::string_view command, std::string_view input = {})
    {
        EXPECT_FALSE(ReplaceFile(m_Folder / "in", input));
        const auto programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        const int status =
            std::system(fmt::format("cd '{0}' && env -i HOME='{0}' PATH='{1}:/usr/bin' {2} <in >out 2>err",
                                    m_Folder.Path().string(), programs.string(), command)
                            .c_str());
        m_Output = Split(ReadFile(m_Folder / "out").value(), '\n');
        m_Errors = Split(ReadFile(m_Folder / "err").value(), '\n');
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    /// Of the log under the test's home.
    std::vector<std::string> LogLines() const
    {
        return Split(ReadFile(m_Folder / ".local/state/mahjong/mahjong.log").value_or(""), '\n');
    }

    TempFolder m_Folder;
    std::vector<std::string> m_Output;
    std::vector<std::string> m_Errors;
};

TEST_F(ProgramTest, WhatKeepsTheGameFromStartingIsOneLineAndAFailure)
{
    ASSERT_FALSE(ReplaceFile(m_Folder / "bad.json", "{\n\n  oops"));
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
        EXPECT_THAT(m_Errors, ElementsAre(HasSubstr(complaint)));
        // A player who starts the game from a desktop sees no standard error: what keeps it from starting, beyond a
        // flag mistyped, is in the log as well.
        if (status == 1) {
            EXPECT_THAT(LogLines(), testing::Contains(HasSubstr(complaint))) << command;
        }
    }

    const KeyValueStore firstCopy(m_Folder / ".local/share/mahjong/prefs.db");
    EXPECT_GT(Run("mahjong-drive"), 0);
    EXPECT_THAT(m_Errors, ElementsAre(HasSubstr("already running")));
    EXPECT_THAT(LogLines(), testing::Contains(HasSubstr("already running")));
}

TEST_F(ProgramTest, AShippedTableThatDoesNotReadStopsTheGameAtStartAndLeavesTheSaveAsItWas)
{
    // An installed copy of the game whose one table is damaged as a bad disk or a bad build would leave it.
    namespace fs = std::filesystem;
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path shipped = programs.parent_path() / "share/mahjong";
    const fs::path install = m_Folder / "install";
    ASSERT_TRUE(fs::create_directories(install / "bin"));
    fs::copy_file(programs / "mahjong-drive", install / "bin/mahjong-drive");
    const fs::path store = m_Folder / ".local/share/mahjong/prefs.db";
    {
        KeyValueStore save(store);
        save.SetInt("AppFirstOpen", 1);
        save.SetInt("PrivacyConfirm", 1);
        save.SetInt("CurrentLevel", 26);
        save.SetString("ThemeUnLockData", R"({"m_BgLists":[0,1,2,3],"m_TileLists":[0,1,2,3]})");
        ASSERT_TRUE(save.Save());
    }
    const StoredValues before = StoreFile::Read(store);

    // One name, one face of the first tile style, or one of the ads' ids becomes a number. Or a table reads but lacks
    // what the game draws from.
    const std::tuple<const char*, const char*, Json> damages[] = {
        {"RankBotNameGroup.json", "/m_BotNameLists/3", 7},
        {"SpriteAssets.json", "/m_TileLists/0/m_NormalCardLists/0", 7},
        {"NuboSettings.json", "/ADSetting/Android_Banner_ID", 7},
        {"nubo_services.json", "/ad_settings/max_ids_android/0", 7},
        {"SpriteAssets.json", "/m_PlayerHeadLists", Json::array()},
        {"SpriteAssets.json", "/m_DailyMonthLists", Json::array()},
        {"SpriteAssets.json", "/m_RankIconLists", Json::array()},
        {"nubo_services.json", "", Json::object()}};
    for (const auto& [table, item, value] : damages) {
        SCOPED_TRACE(fmt::format("{} {}", table, item));
        fs::remove_all(install / "share");
        ASSERT_TRUE(fs::create_directories(install / "share/mahjong"));
        for (const fs::directory_entry& entry : fs::directory_iterator(shipped)) {
            if (entry.path().filename() != table)
                fs::create_symlink(entry.path(), install / "share/mahjong" / entry.path().filename());
        }
        Json damaged = ParseJson(ReadFile(shipped / table).value());
        damaged.at(Json::json_pointer(item)) = value;
        ASSERT_FALSE(ReplaceFile(install / "share/mahjong" / table, ToJsonText(damaged)));

        EXPECT_GT(Run(fmt::format("'{}' --now 2026-03-01T12:00:00Z", (install / "bin/mahjong-drive").string()),
                      "wait 8\npanels\nback\nwait 2\n"),
                  0);
        const std::string reason =
            fmt::format("The resource {} is missing or damaged", (install / "share/mahjong" / table).string());
        EXPECT_THAT(m_Errors, testing::Contains(HasSubstr(reason)));
        EXPECT_THAT(LogLines(), testing::Contains(HasSubstr(reason)));
        EXPECT_THAT(m_Output, testing::Not(testing::Contains(HasSubstr("\"ok\"")))) << "no command is carried out";
        EXPECT_EQ(StoreFile::Read(store), before);
    }
}

TEST_F(ProgramTest, AShippedLevelGroupOrAtlasThatIsMissingOrNotAsShippedStopsTheGameNamingIt)
{
    namespace fs = std::filesystem;
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path shipped = programs.parent_path() / "share/mahjong";
    const fs::path install = m_Folder / "install";
    ASSERT_TRUE(fs::create_directories(install / "bin"));
    fs::copy_file(programs / "mahjong-drive", install / "bin/mahjong-drive");
    {
        KeyValueStore save(m_Folder / ".local/share/mahjong/prefs.db");
        save.SetInt("AppFirstOpen", 1);
        save.SetInt("PrivacyConfirm", 1);
        save.SetInt("CurrentLevel", 26);
        ASSERT_TRUE(save.Save());
    }

    // Level 26 becomes a copy of level 27, and still reads; the list of shipped files, or the tiles' atlas, is gone.
    Json levels = ParseJson(ReadFile(shipped / "Levels/Main_1/LevelDataGroup_0.asset").value());
    levels["m_LevelDataLists"][25] = levels["m_LevelDataLists"][26];
    const std::tuple<const char*, std::optional<std::string>, bool> damages[] = {
        {"Levels/Main_1/LevelDataGroup_0.asset", ToJsonText(levels), false},
        {"manifest.txt", std::nullopt, true},
        {"Art/tiles0.json", std::nullopt, true}};
    const std::string script = "wait 8\nback\nwait 2\ntap HomePanel/m_BtnLevel\nwait 10\npanels\n";
    for (const auto& [file, bytes, isAtStart] : damages) {
        SCOPED_TRACE(file);
        DamagedCopy(shipped, install / "share/mahjong", file, bytes);
        EXPECT_EQ(Run(fmt::format("'{}' --now 2026-03-01T12:00:00Z", (install / "bin/mahjong-drive").string()), script),
                  1);
        const std::string reason =
            fmt::format("The resource {} is missing or damaged", (install / "share/mahjong" / file).string());
        EXPECT_THAT(m_Errors, testing::Contains(HasSubstr(reason)));
        EXPECT_THAT(LogLines(), testing::Contains(HasSubstr(reason)));
        EXPECT_THAT(m_Output, testing::Not(testing::Contains(HasSubstr("panels")))) << "the game stopped before";
        if (isAtStart) {
            EXPECT_THAT(m_Output, testing::IsEmpty());
        }
    }
}

TEST_F(ProgramTest, TheUsersSettingsOverlayTheShippedOnes)
{
    ASSERT_FALSE(ReplaceFile(m_Folder / ".config/mahjong/settings.json", R"({"version": "7.7.7"})"));
    EXPECT_EQ(Run("mahjong --version"), 0);
    EXPECT_THAT(m_Output, ElementsAre("mahjong 7.7.7"));
}

TEST_F(ProgramTest, SigtermIsAnOrderlyQuit)
{
    EXPECT_EQ(Run("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout --preserve-status --kill-after=60 4 mahjong"),
              0);
    EXPECT_FALSE(KeyValueStore(m_Folder / ".local/share/mahjong/prefs.db").Keys().empty());
}

TEST_F(ProgramTest, DriveAnswersEveryCommandWithOneLine)
{
    const std::pair<const char*, bool> script[] = {
        {"wait 0.5", true},           {"panels", true},         {"buttons", true},      {"tap 10 10", true},
        {"drag 1 1 90 90", true},     {"back", true},           {"type a b", true},     {"pause", true},
        {"skip 3600", true},          {"resume", true},         {"shot a b.png", true}, {"dance", false},
        {"wait -1", false},           {"wait nan", false},      {"tap 1", false},       {"back 2", false},
        {"tap Nowhere/m_Btn", false}, {"shot in/x.png", false}, {"\xff", false}};
    std::string input;
    for (const auto& [command, isOk] : script)
        input += fmt::format("{}\n", command);

    EXPECT_EQ(Run("mahjong-drive --window 90x160 --seed 3 --now 2026-03-01T12:00:00Z", input), 0);
    ASSERT_EQ(m_Output.size(), std::size(script));
    for (std::size_t index = 0; index < m_Output.size(); ++index)
        EXPECT_EQ(ParseJson(m_Output[index])["ok"], script[index].second) << script[index].first << m_Output[index];
    EXPECT_EQ(m_Output[1], R"({"ok":true,"panels":["Prefabs/LoadPanel"]})");
    EXPECT_EQ(Bitmap::LoadPng(m_Folder / "a b.png").value().Box(), (PixelBox{0, 0, 90, 160}));
}

} // namespace
} // namespace mahjong
