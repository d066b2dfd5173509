/// All that an engine owns. For the engine's own source files only.
#pragma once

#include "core/Callback.h"
#include "core/Log.h"
#include "core/Random.h"
#include "engine/Clock.h"
#include "engine/EngineHost.h"
#include "engine/LogFile.h"
#include "engine/input/InputRouter.h"
#include "engine/render/Display.h"
#include "engine/resources/ResourceLibrary.h"
#include "engine/resources/SceneCatalog.h"
#include "engine/resources/WebClient.h"
#include "engine/scene/Scene.h"
#include "platform/KeyValueStore.h"
#include "platform/SecretStore.h"
#include "platform/Sound.h"

#include <atomic>
#include <mutex>
#include <thread>

namespace mahjong {

/// Each member may use those before it, until it is destroyed.
struct EngineHost::State : EnginePart<State> {
    State(EngineHost& host, EngineOptions options);

    void RunFrame(Seconds delta);
    void RunQueuedActions();
    void TakeReport(const WindowReport& report);
    void SetFocus(bool isFocused);
    void ApplyCover();
    void WaitForBackgroundWork();
    void ShutDown();

    /// Whether `StopRun` has been called; throws its failure.
    bool HasFailed();
    void ThrowFailure();

    EngineHost& host;
    const EngineOptions options;
    const std::thread::id mainThread = std::this_thread::get_id();
    Clock clock;
    Random random;

    std::mutex failureMutex;
    std::exception_ptr failure; ///< What stopped the run; see `StopRun`.

    LogFile logFile;
    LogSink logSink;
    KeyValueStore prefs;
    SecretStore secrets;

    std::mutex actionsMutex;
    std::vector<Action> queuedActions;
    std::vector<Action> shutdownActions;

    std::optional<Display> display; ///< None when headless.
    std::shared_ptr<Device> device;
    std::unique_ptr<SoundOutput> sound;
    WebClient web;
    ResourceLibrary resources;
    SceneCatalog scenes;
    InputRouter input;
    Scene scene;

    bool isPaused = false;
    int soundHolds = 0;
    int covers = 0;
    bool hasFocus = true;       ///< The game's.
    bool hasWindowFocus = true; ///< The window's, which a cover doesn't take.
    std::atomic<bool> isQuitRequested = false;
};

} // namespace mahjong
