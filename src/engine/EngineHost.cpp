/*
 * Drives a run of the game. Run polls the window and paces frames in real time, while Step
 * advances virtual time by one fixed frame; both go through RunFrame unless the game is paused.
 * RunFrame opens the store's frame first and commits it last, so a failure thrown in between
 * leaves the frame uncommitted. Minimising pauses at once through SetPaused, whereas a cover is
 * only counted until ApplyCover acts on it at the end of a frame. Destroying the host runs
 * ShutDown while the state is still whole.
 */
#include "engine/EngineHost.h"

#include "engine/EngineState.h"
#include "engine/Worker.h"
#include "platform/QuitSignals.h"
#include "platform/SilentDevice.h"
#include "platform/SystemClock.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <random>

namespace mahjong {
namespace {

constexpr Vec2 HeadlessScreen{1080, 1920};

/// A longer frame is a stall, and covers only this much game time.
constexpr Seconds LongestDelta = 0.25s;
constexpr Seconds PausedPollPeriod = 0.05s;

std::optional<DateTime> VirtualStartOf(const EngineOptions& options)
{
    return options.isHeadless ? std::optional(options.utcNow.value_or(SystemClock::UtcNow())) : std::nullopt;
}

std::uint64_t FreshSeed()
{
    std::random_device source;
    return std::uint64_t(source()) << 32 | source();
}

std::optional<Display> DisplayFor(const EngineOptions& options)
{
    if (options.isHeadless)
        return std::nullopt;
    return std::optional<Display>(std::in_place, options.settings.ProductName(), options.screenSize);
}

std::shared_ptr<Device> DeviceFor(const EngineOptions& options)
{
    if (options.device)
        return options.device;
    return options.isHeadless ? std::make_unique<SilentDevice>() : MakeSystemDevice();
}

} // namespace

// Members are built in the order they are declared, and some lean on earlier ones: the log sink
// writes through the clock and the log file, so both must exist before it.
EngineHost::State::State(EngineHost& host, EngineOptions given)
    : host(host), options(std::move(given)), clock(VirtualStartOf(options)),
      random(options.seed ? *options.seed : FreshSeed()), logFile(options.folders.LogFile()),
      logSink([this](LogType type, std::string_view message) { logFile.Append(clock.UtcNow(), type, message); }),
      prefs(options.folders.StoreFile()), secrets(options.folders.SecretsFile()), display(DisplayFor(options)),
      device(DeviceFor(options)), sound(options.isHeadless ? std::make_unique<SilentSound>() : OpenSoundOutput()),
      resources(options.folders, !options.isHeadless)
{
    scene.SetScreenSize(display ? display->GetWindow().Size() : options.screenSize.value_or(HeadlessScreen));
}

void EngineHost::State::RunFrame(Seconds delta)
{
    ThrowFailure();
    prefs.BeginFrame();
    scene.BeginFrame(delta);
    RunQueuedActions();
    input.Deliver();
    scene.Update();
    // Not drawn once the run has failed, since the scene may rest on what was missing.
    if (display && !HasFailed())
        RunGuarded([this] { display->Draw(); });
    scene.EndFrame();
    ApplyCover();
    resources.Pages().Update();
    device->Update(delta);
    logFile.Update();
    WaitForBackgroundWork();
    // A failure recorded during the frame surfaces here, ahead of the commit.
    ThrowFailure();
    prefs.Commit();
    secrets.Retry();
}

bool EngineHost::State::HasFailed()
{
    const std::lock_guard lock(failureMutex);
    return failure != nullptr;
}

void EngineHost::State::ThrowFailure()
{
    std::unique_lock lock(failureMutex);
    // Copied, not taken, so later calls throw the same failure again.
    const std::exception_ptr stopped = failure;
    lock.unlock();
    if (stopped)
        std::rethrow_exception(stopped);
}

void EngineHost::State::RunQueuedActions()
{
    std::unique_lock lock(actionsMutex);
    // Taken as a batch and run without the lock, because an action may call RunOnMainThread, which
    // locks the same mutex. What it queues waits for the next frame.
    const std::vector<Action> actions = std::exchange(queuedActions, {});
    lock.unlock();
    for (const Action& action : actions)
        RunGuarded(action);
}

void EngineHost::State::WaitForBackgroundWork()
{
    if (!clock.IsVirtual())
        return;
    // On virtual time the frame waits for other threads, so that the result of a step doesn't hang
    // on their speed.
    Worker::DrainAll();
    web.Settle();
}

void EngineHost::State::TakeReport(const WindowReport& report)
{
    for (const InputEvent& event : report.input)
        host.Post(event);
    if (report.needsRepaint)
        display->Repaint();
    if (report.wasClosed || QuitSignals::WasRaised())
        isQuitRequested = true;
    host.SetPaused(report.isMinimized);
    hasWindowFocus = report.hasFocus;
    // SetPaused has just updated this flag. While minimised, the window's focus is only
    // remembered, and the scene keeps its size.
    if (!isPaused) {
        SetFocus(hasWindowFocus && !scene.IsHeld());
        scene.SetScreenSize(display->GetWindow().Size());
    }
}

void EngineHost::State::SetFocus(bool isFocused)
{
    if (std::exchange(hasFocus, isFocused) == isFocused)
        return;
    if (!isFocused)
        input.CancelPress();
    scene.SendFocus(isFocused);
}

/// Between the frame's end and its commit, so that what the calls write, and the save, go with the frame.
void EngineHost::State::ApplyCover()
{
    const bool isCovered = covers > 0;
    // Only a change between no cover and some matters: a second cover sends nothing, and one
    // raised and lifted within the same frame goes unnoticed.
    if (scene.IsHeld() == isCovered)
        return;
    scene.SetHeld(isCovered);
    // Lifting the cover gives focus back only if the window has it.
    SetFocus(!isCovered && hasWindowFocus);
    scene.SendPause(isCovered);
    if (isCovered)
        prefs.Save();
}

void EngineHost::State::ShutDown()
{
    // The quit hook runs outside RunFrame, so its writes get a store frame of their own, committed
    // before the threads are stopped.
    prefs.BeginFrame();
    input.CancelPress();
    scene.SendQuit();
    prefs.Save();
    prefs.Commit();

    web.Close();
    Worker::StopAll();

    // Whatever is torn down may create a manager or queue an action on its way out.
    for (bool isBusy = true; isBusy;) {
        // Each round clears the scene, drops queued actions without running them and runs the
        // newest shutdown action. Two shutdown actions with nothing queued take three rounds, the
        // last of which finds nothing and ends the loop.
        scene.Clear();
        std::unique_lock lock(actionsMutex);
        const std::vector<Action> dropped = std::exchange(queuedActions, {});
        Action last;
        if (!shutdownActions.empty()) {
            last = std::move(shutdownActions.back());
            shutdownActions.pop_back();
        }
        // Released before the action runs, since it may queue another.
        lock.unlock();
        isBusy = last || !dropped.empty();
        RunGuarded(last);
    }
}

EngineHost::EngineHost(EngineOptions options) : m_State(std::make_unique<State>(*this, std::move(options))) {}

EngineHost::~EngineHost()
{
    m_State->ShutDown();
}

EngineHost& EngineHost::Current()
{
    return State::Current().host;
}

void EngineHost::Run()
{
    State& state = *m_State;
    Seconds lastFrame = state.clock.Real();
    Seconds nextFrame = lastFrame;
    while (!state.isQuitRequested) {
        state.ThrowFailure();
        state.TakeReport(state.display->GetWindow().Poll());
        const Seconds now = state.clock.Real();
        // A gap of 2 seconds counts as 0.25. The exchange happens on paused rounds too, so time
        // spent paused isn't handed to the first frame afterwards.
        const Seconds delta = std::min(now - std::exchange(lastFrame, now), LongestDelta);
        if (state.isPaused)
            state.logFile.Update();
        else
            state.RunFrame(delta);

        // Counting from when the frame was due keeps the rate exact; a late one is not made up for.
        nextFrame += state.isPaused ? PausedPollPeriod : state.clock.framePeriod;
        // With a 16 ms period, a frame that took 10 ms is followed by a sleep of about 6; after
        // one of 40 ms the due time moves up to now.
        nextFrame = std::max(nextFrame, state.clock.Real());
        std::this_thread::sleep_for(nextFrame - state.clock.Real());
    }
}

void EngineHost::Step()
{
    m_State->ThrowFailure();
    m_State->clock.Pass(FrameTime);
    if (!m_State->isPaused)
        m_State->RunFrame(FrameTime);
}

bool EngineHost::StepUntil(const std::function<bool()>& condition, Seconds limit)
{
    // The condition is tested before each step and once after the last, so a limit of zero still
    // tests it once.
    for (int framesLeft = FramesIn(limit); !condition(); --framesLeft) {
        if (framesLeft == 0)
            return false;
        Step();
    }
    return true;
}

int EngineHost::FramesIn(Seconds time)
{
    constexpr double RoundingSlack = 1e-4;
    // Rounding may turn 6 frames into a hair more, which the ceiling alone would make 7. The slack
    // absorbs that, while 6.6 still becomes 7 and negative times give 0.
    return int(std::clamp<double>(std::ceil(time / FrameTime - RoundingSlack), 0, std::numeric_limits<int>::max()));
}

void EngineHost::Post(InputEvent event)
{
    // Input that arrives while paused is dropped, not kept for the return.
    if (!m_State->isPaused)
        m_State->input.Post(std::move(event));
}

void EngineHost::SetPaused(bool isPaused)
{
    State& state = *m_State;
    if (std::exchange(state.isPaused, isPaused) == isPaused)
        return;
    // Pausing happens between frames, so what the hooks write needs a store frame and a commit
    // here.
    state.prefs.BeginFrame();
    // Under a cover the game has been paused already, and it stays so until the cover is lifted.
    if (!state.scene.IsHeld()) {
        state.SetFocus(!isPaused);
        state.scene.SendPause(isPaused);
    }
    // Coming back doesn't restore the sound while a hold remains.
    state.sound->SetSuspended(IsSoundSuspended());
    state.WaitForBackgroundWork();
    if (isPaused)
        state.prefs.Save();
    state.prefs.Commit();
}

bool EngineHost::IsPaused() const
{
    return m_State->isPaused;
}

bool EngineHost::IsQuitRequested() const
{
    return m_State->isQuitRequested;
}

bool EngineHost::HasFailed() const
{
    return m_State->HasFailed();
}

void EngineHost::ThrowFailure()
{
    m_State->ThrowFailure();
}

void EngineHost::SkipWallClock(Seconds span)
{
    m_State->clock.SkipWallClock(span);
}

void EngineHost::Resize(Vec2 pixels)
{
    m_State->scene.SetScreenSize(pixels);
}

void EngineHost::SetWindowIcon(const Bitmap& icon)
{
    if (m_State->display)
        m_State->display->GetWindow().SetIcon(icon);
}

void EngineHost::HoldSound()
{
    ++m_State->soundHolds;
    Sound().SetSuspended(true);
}

void EngineHost::ReleaseSound()
{
    --m_State->soundHolds;
    Sound().SetSuspended(IsSoundSuspended());
}

bool EngineHost::IsSoundSuspended() const
{
    return m_State->isPaused || m_State->soundHolds > 0;
}

void EngineHost::Cover()
{
    // The sound stops at once, but the scene is held only when ApplyCover sees the count.
    ++m_State->covers;
    HoldSound();
}

void EngineHost::Uncover()
{
    --m_State->covers;
    ReleaseSound();
}

SoundOutput& EngineHost::Sound()
{
    return *m_State->sound;
}

} // namespace mahjong
