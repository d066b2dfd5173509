/// The one owner of everything that a run of the game has: the scene, the singletons, the threads and the platform's
/// services. There is one engine at a time; a test may destroy it and make another.
#pragma once

#include "core/Callback.h"
#include "core/DateTime.h"
#include "core/Math.h"
#include "core/Random.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>

namespace mahjong {

class Device;
class KeyValueStore;
class SecretStore;
class Settings;
struct Folders;

/// The running engine's services. All may be reached from any thread, except the random generator.
KeyValueStore& Prefs();
SecretStore& Secrets();
Device& ThisDevice();
const Settings& AppSettings();
const Folders& AppFolders();
Random& Rng();

bool IsMainThread();

/// Runs `action` on the main thread at the start of the next frame, in the order asked. From any thread.
void RunOnMainThread(Action action);

/// Runs `action` when the engine shuts down: after its workers have stopped and the scene is gone, while the services
/// above still work. The last one added runs first.
void AtShutdown(Action action);

/// Ends the run after this frame, as closing the window would.
void RequestQuit();

/// Ends the run for what it can't go on without, a damaged installation say, as though it had never got past this
/// frame: the frame is not committed, nothing is written to the store from then on, and `EngineHost::Step` and
/// `EngineHost::Run` throw `failure`, for whoever started the run to report. The first failure counts. From any thread.
void StopRun(std::exception_ptr failure);

} // namespace mahjong
