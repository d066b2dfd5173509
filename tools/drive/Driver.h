/// The real game, headless and on virtual time, played from outside. Input takes the same road as a finger's. Points
/// are in canvas units from the screen's top left corner.
#pragma once

#include "app/Application.h"
#include "engine/scene/Node.h"

#include <filesystem>
#include <stdexcept>

namespace mahjong {

/// A command that can't be carried out.
class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ReachableButton {
    std::string name;
    std::string path; ///< "HomePanel/m_BtnLevel", as `Driver::Tap` takes it.
    Vec2 center;
    Vec2 size; ///< Of the area that answers.
};

class Driver {
public:
    /// Boots the game and runs its first frame.
    explicit Driver(ApplicationOptions options);

    /// Quits as closing the window would.
    void Quit();

    /// Quits, if the game still runs, and boots again on the same store, with the wall clock `away` further on.
    void Restart(Seconds away = 0s);

    /// What the next restart boots with.
    ApplicationOptions& Options() { return m_Options; }
    EngineHost& Host();

    /// True once the game has asked to quit, or has quit. Time then stands still.
    bool HasQuit();

    /// True once something that the game can't go on without has stopped it (`StopRun`): every step then throws it.
    bool HasFailed();

    void Wait(Seconds time);

    /// False when `limit` passes first.
    bool WaitUntil(const std::function<bool()>& condition, Seconds limit = 30s);

    /// Each of these runs the few frames that it takes.
    void Tap(Vec2 point);
    void Tap(const Node& node);
    void Drag(Vec2 from, Vec2 to);
    void Back();
    void Type(std::string text);

    /// The parts of a tap or a drag, a frame each, for doing something else while the finger is down.
    void Press(Vec2 point) { SendPointer(PointerInput::Phase::Down, point); }
    void MoveTo(Vec2 point) { SendPointer(PointerInput::Phase::Move, point); }
    void Release(Vec2 point) { SendPointer(PointerInput::Phase::Up, point); }

    /// Taps the centre of "HomePanel/m_BtnLevel". Throws when that does not exist or is hidden.
    void Tap(std::string_view path);

    void Pause();
    void Resume();

    /// Moves the wall clock without running frames.
    void Skip(Seconds span);

    /// The paths of the open, visible panels, topmost last.
    std::vector<std::string> Panels();

    /// Takes "Prefabs/HomePanel" as well as "HomePanel".
    bool IsOpen(std::string_view panel);

    /// Those that a finger can reach now, in drawing order.
    std::vector<ReachableButton> Buttons();

    /// The node at a path whose every name lies anywhere below the one before it. Of several it takes one that can be
    /// tapped, else one that shows. Null when there is none.
    Node* Find(std::string_view path);

    /// The node's centre.
    Vec2 PointOf(const Node& node);

    void Shot(const std::filesystem::path& file);

private:
    void Boot();
    void Send(InputEvent event);
    void SendPointer(PointerInput::Phase phase, Vec2 point);

    ApplicationOptions m_Options;
    std::optional<Application> m_Game;
};

} // namespace mahjong
