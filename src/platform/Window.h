/// The game's window: where pictures go and input comes from. Main thread only.
#pragma once

#include "platform/DrawList.h"
#include "platform/InputEvent.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace mahjong {

class NoDisplay : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The video drivers whose windows a person sees. The dummy and offscreen ones start without a display, as headless
/// runs choose them, and a window opened under them would keep such a run waiting.
inline constexpr std::array<std::string_view, 2> SeenVideoDrivers{"x11", "wayland"};

/// Where a display is at hand, shows the text in a window of its own, and returns when the player has closed it. Where
/// there is none, or only a video driver that shows nothing, returns false at once. For what keeps the game from
/// starting, which a player who started it from a desktop would otherwise never see. Not while a `Window` is open.
bool ShowErrorWindow(const std::string& title, const std::string& text,
                     std::span<const std::string_view> seenDrivers = SeenVideoDrivers);

/// What has happened since the last poll, and how things stand now.
struct WindowReport {
    std::vector<InputEvent> input;
    bool isMinimized = false;
    bool hasFocus = true;
    bool needsRepaint = false; ///< What it showed has been lost.
    bool wasClosed = false;
};

class Window {
public:
    /// Opens a resizable window of the size asked for, or smaller where the display is; without a size, a portrait one
    /// that suits the display. Throws `NoDisplay`.
    Window(const std::string& title, std::optional<Vec2> size);
    ~Window();

    /// In pixels.
    Vec2 Size() const;
    float DotsPerInch() const;
    void SetIcon(const Bitmap& icon);

    WindowReport Poll();

    /// `previous` is the list that was presented last, or an empty one to have everything drawn.
    void Present(const DrawList& list, const DrawList& previous);

private:
    struct State;

    std::unique_ptr<State> m_State;
};

} // namespace mahjong
