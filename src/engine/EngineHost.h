/// The object behind engine/Engine.h, for whoever starts and steps a run: the application, the tools and the tests.
#pragma once

#include "core/DateTime.h"
#include "core/Math.h"
#include "core/Seconds.h"
#include "platform/Device.h"
#include "platform/Folders.h"
#include "platform/InputEvent.h"
#include "platform/Settings.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace mahjong {

class Bitmap;
class SoundOutput;

struct EngineOptions {
    Folders folders;
    Settings settings;

    /// A headless run has no window and no sound, and its time moves only as it is stepped.
    bool isHeadless = true;

    /// Pixels. Unless it is given, 1080 x 1920 when headless, and a window's suits the display.
    std::optional<Vec2> screenSize;

    /// The parts of the screen that a notch would cover, in pixels.
    Insets unsafeArea;

    /// Unless it is given, the silent one when headless and the real one in a window. Its facts are final.
    std::shared_ptr<Device> device;

    /// Unless they are given, the system's chance and the system's clock. Only a headless run heeds the clock.
    std::optional<std::uint64_t> seed;
    std::optional<DateTime> utcNow;
};

class EngineHost {
public:
    /// The length of a frame on virtual time.
    static constexpr Seconds FrameTime{1.0 / 60};

    /// Throws `StoreInUse` and `NoDisplay`.
    explicit EngineHost(EngineOptions options);

    /// Quits: tells the scene, stops the threads, tears everything down and saves.
    ~EngineHost();

    static EngineHost& Current();

    /// Runs frames in real time until the window is closed or a quit is requested or signalled. Needs a window.
    void Run();

    /// Runs one frame on virtual time. While the game is paused only the clocks move.
    void Step();

    /// Steps until the condition holds. False when `limit` passes first.
    bool StepUntil(const std::function<bool()>& condition, Seconds limit);

    /// The fewest steps that cover `time`.
    static int FramesIn(Seconds time);

    /// Queues input for the next frame.
    void Post(InputEvent event);

    /// Sends the game to the background and back: focus, the pause hook, and a save.
    void SetPaused(bool isPaused);
    bool IsPaused() const;
    bool IsQuitRequested() const;

    /// Whether something has stopped the run (`StopRun`); throws it.
    bool HasFailed() const;
    void ThrowFailure();

    /// For a headless run: moves the wall clock alone, and changes the screen's size.
    void SkipWallClock(Seconds span);
    void Resize(Vec2 pixels);

    void SetWindowIcon(const Bitmap& icon);
    SoundOutput& Sound();

    /// The game is silent, as it is in the background, until every hold has been released.
    void HoldSound();
    void ReleaseSound();
    bool IsSoundSuspended() const;

    /// For the window of a full-screen ad, which on a phone belongs to another app: until every cover has been lifted,
    /// the game is silent, out of focus and paused as it is in the background, and its scene is held. Only the nodes
    /// that run while the game is held go on. The game hears of it at the end of the frame, and the store is synced.
    void Cover();
    void Uncover();

    struct State;

private:
    std::unique_ptr<State> m_State;
};

} // namespace mahjong
