#include "platform/Window.h"

#include "support/ScopedVariable.h"

#include <gtest/gtest.h>

namespace mahjong {
namespace {

TEST(ErrorWindowTest, WithoutADisplayNothingIsShownAndNothingWaits)
{
    {
        const ScopedVariable display("DISPLAY", nullptr);
        const ScopedVariable wayland("WAYLAND_DISPLAY", nullptr);
        EXPECT_FALSE(ShowErrorWindow("mahjong", "no display"));
    }
    // A driver that starts anywhere, as headless runs choose it, and that shows nothing.
    for (const char* driver : {"dummy", "offscreen"}) {
        const ScopedVariable chosen("SDL_VIDEODRIVER", driver);
        EXPECT_FALSE(ShowErrorWindow("mahjong", "unseen")) << driver;
    }
}

} // namespace
} // namespace mahjong
