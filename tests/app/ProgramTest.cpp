/// Runs the two programs as a user would.
#include "core/Files.h"
#include "core/Json.h"
#include "core/Strings.h"
#include "platform/Bitmap.h"
#include "platform/KeyValueStore.h"
#include "support/TempFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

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
        EXPECT_GT(Run(command), 0) << command;
        EXPECT_THAT(m_Errors, ElementsAre(HasSubstr(complaint)));
    }

    const KeyValueStore firstCopy(m_Folder / ".local/share/mahjong/prefs.db");
    EXPECT_GT(Run("mahjong-drive"), 0);
    EXPECT_THAT(m_Errors, ElementsAre(HasSubstr("already running")));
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
