/// The window, and the knowledge of what it shows, so that a frame in which nothing changed is not drawn again.
#pragma once

#include "platform/Window.h"

namespace mahjong {

class Display {
public:
    Display(const std::string& title, std::optional<Vec2> size) : m_Window(title, size) {}

    Window& GetWindow() { return m_Window; }

    /// Brings the window up to date with the scene.
    void Draw();

    /// Has the next `Draw` draw everything.
    void Repaint();

private:
    Window m_Window;
    DrawList m_Shown;
    DrawList m_Next; ///< Kept for its capacity.
    std::optional<std::uint64_t> m_ShownRevision;
};

} // namespace mahjong
