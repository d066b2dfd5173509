#include "platform/Window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace mahjong {
namespace {

/// Sets an environment variable for as long as it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : m_Name(name)
    {
        if (const char* old = std::getenv(name))
            m_Old = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedVariable()
    {
        if (m_Old)
            setenv(m_Name, m_Old->c_str(), 1);
        else
            unsetenv(m_Name);
    }

private:
    const char* m_Name;
    std::optional<std::string> m_Old;
};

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
