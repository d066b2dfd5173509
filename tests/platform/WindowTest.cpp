#include "platform/Window.h"

#include "core/Files.h"
#include "core/Format.h"
#include "core/Strings.h"
#include "support/ScopedVariable.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <string_view>
#include <thread>
#include <utility>

namespace mahjong {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// SDL shows its message boxes with zenity where it can. This one writes down what it was asked to show, a word a
/// line, and stays open until the test closes it as a player would (or ten seconds have passed), so that nothing needs
/// a display. No display is named meanwhile, so that no other box can open.
class FakeMessageBox {
public:
    FakeMessageBox()
    {
        const fs::path program = m_Folder / "zenity";
        EXPECT_FALSE(ReplaceFile(program, Format("#!/bin/sh\n"
                                                 "[ \"$1\" = --version ] && echo 3.44.0 && exit 0\n"
                                                 "for word in \"$@\"; do echo \"$word\"; done > '{0}/words'\n"
                                                 "mv '{0}/words' '{0}/shown'\n"
                                                 "i=0\n"
                                                 "while [ ! -e '{0}/closed' ] && [ $i -lt 1000 ]; do\n"
                                                 "    sleep 0.01; i=$((i + 1))\n"
                                                 "done\n",
                                                 m_Folder.Path().string())));
        fs::permissions(program, fs::perms::owner_all);
    }

    bool IsShown() const { return fs::exists(m_Folder / "shown"); }
    std::vector<std::string> Words() const { return Split(Trim(ReadFile(m_Folder / "shown").value_or("")), '\n'); }
    void Close() const { EXPECT_FALSE(ReplaceFile(m_Folder / "closed", "")); }

private:
    TempFolder m_Folder;
    const ScopedVariable m_Path{"PATH", (m_Folder.Path().string() + ":" + Variable("PATH")).c_str()};
    const ScopedVariable m_Display{"DISPLAY", nullptr};
    const ScopedVariable m_Wayland{"WAYLAND_DISPLAY", nullptr};
};

TEST(ErrorWindowTest, WithoutADisplayNothingIsShownAndNothingWaits)
{
    const FakeMessageBox box;
    EXPECT_FALSE(ShowErrorWindow("mahjong", "no display"));
    // A driver that starts anywhere, as headless runs choose it, and that shows nothing.
    for (const char* driver : {"dummy", "offscreen"}) {
        const ScopedVariable chosen("SDL_VIDEODRIVER", driver);
        EXPECT_FALSE(ShowErrorWindow("mahjong", "unseen")) << driver;
    }
    EXPECT_FALSE(box.IsShown());
}

TEST(ErrorWindowTest, WhereTheDriverIsSeenTheReasonIsShownUntilThePlayerClosesIt)
{
    const FakeMessageBox box;
    const ScopedVariable chosen("SDL_VIDEODRIVER", "dummy");
    constexpr std::string_view Seen[] = {"dummy"};
    // The player is the other thread, so that SDL runs on this one alone, as it does in the game.
    std::atomic<bool> isReturned = false;
    auto player = std::async(std::launch::async, [&] {
        for (int tries = 0; tries < 500 && !box.IsShown(); ++tries)
            std::this_thread::sleep_for(10ms);
        const bool isShown = box.IsShown();
        std::this_thread::sleep_for(100ms);
        const bool waits = !isReturned;
        box.Close();
        return std::pair(isShown, waits);
    });
    const bool isDone = ShowErrorWindow("mahjong", "a reason", Seen);
    isReturned = true;
    const auto [isShown, waits] = player.get();
    ASSERT_TRUE(isShown);
    EXPECT_THAT(box.Words(), testing::IsSupersetOf({"mahjong", "a reason"}));
    EXPECT_TRUE(waits) << "the window waits for the player";
    EXPECT_TRUE(isDone);
}

} // namespace
} // namespace mahjong
