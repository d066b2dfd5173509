/*
 * Puts free functions in front of the running engine's state, so that callers need no reference to
 * the host. The state is looked up anew on each call, and the lookup throws std::logic_error when
 * there is no engine. Actions and quit requests are only recorded here; the host's frames, its
 * loop and its shutdown act on them later.
 */
#include "engine/Engine.h"

#include "engine/EngineState.h"
#include "engine/Screen.h"

namespace mahjong {
namespace {

/// A 1080-pixel phone's.
constexpr float HeadlessDotsPerInch = 420;

EngineHost::State& Running()
{
    return EngineHost::State::Current();
}

} // namespace

KeyValueStore& Prefs()
{
    return Running().prefs;
}

SecretStore& Secrets()
{
    return Running().secrets;
}

Device& ThisDevice()
{
    return *Running().device;
}

const Settings& AppSettings()
{
    return Running().options.settings;
}

const Folders& AppFolders()
{
    return Running().options.folders;
}

Random& Rng()
{
    return Running().random;
}

bool IsMainThread()
{
    return std::this_thread::get_id() == Running().mainThread;
}

void RunOnMainThread(Action action)
{
    const std::lock_guard lock(Running().actionsMutex);
    Running().queuedActions.push_back(std::move(action));
}

void AtShutdown(Action action)
{
    const std::lock_guard lock(Running().actionsMutex);
    Running().shutdownActions.push_back(std::move(action));
}

void RequestQuit()
{
    Running().isQuitRequested = true;
}

void StopRun(std::exception_ptr failure)
{
    // What the frame has written may rest on what was missing, and so may what the scene writes as it is torn down.
    Running().prefs.Abandon();
    Running().secrets.Abandon();
    // Recorded only after both stores were abandoned, so whoever sees the failure finds them
    // abandoned already.
    const std::lock_guard lock(Running().failureMutex);
    if (!Running().failure)
        Running().failure = std::move(failure);
}

Vec2 Screen::Size()
{
    return Scene::Current().Root().Size();
}

Rect Screen::SafeArea()
{
    const Insets& unsafe = Running().options.unsafeArea;
    // With a top inset of 100 and no others, a 1080 x 1920 screen gives (0, 0) and (1080, 1820).
    return {{unsafe.left, unsafe.bottom}, Size() - Vec2(unsafe.right, unsafe.top)};
}

float Screen::DotsPerInch()
{
    return Running().display ? Running().display->GetWindow().DotsPerInch() : HeadlessDotsPerInch;
}

} // namespace mahjong
