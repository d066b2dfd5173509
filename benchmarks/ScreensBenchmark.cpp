/// How soon the game shows its first frame, and its slowest frames while screens and dialogs come and go.
#include "drive/Driver.h"
#include "foundation/panels/UIManager.h"
#include "game/screens/HomePanel.h"
#include "game/screens/RewardCollectDialog.h"
#include "platform/KeyValueStore.h"
#include "platform/Sdl.h"
#include "platform/Window.h"
#include "support/TempFolder.h"
#include "support/TestPlayer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

namespace mahjong {
namespace {

using Clock = std::chrono::steady_clock;

ApplicationOptions OptionsIn(const TempFolder& folder, bool isHeadless)
{
    const Folders folders = Folders::Under(folder.Path());
    return {{.folders = folders,
             .settings = LoadSettings(folders),
             .isHeadless = isHeadless,
             .screenSize = Vec2(540, 960)}};
}

// The result is worked out before the locals are destroyed, so closing the window isn't counted.
// The destructors then run in reverse order: renderer, window, video subsystem.
Seconds TimeToShowABareWindow()
{
    const auto start = Clock::now();
    const SdlSubsystem video(SDL_INIT_VIDEO);
    const SdlPtr<SDL_Window> window(SDL_CreateWindow("", 0, 0, 540, 960, 0));
    const SdlPtr<SDL_Renderer> renderer(SDL_CreateRenderer(window.get(), -1, 0));
    SDL_RenderClear(renderer.get());
    SDL_RenderPresent(renderer.get());
    return Clock::now() - start;
}

/// Aim: a ratio of 2.
void FirstFrame(benchmark::State& state)
try {
    for (auto _ : state) {
        const TempFolder folder;
        TimeToShowABareWindow(); // Only the first window of a process pays for loading the display's libraries.
        const Seconds floor = TimeToShowABareWindow();
        const auto start = Clock::now();
        // Reading the settings is part of the time, as is everything the constructor does before
        // the first step.
        Application game(OptionsIn(folder, false));
        game.Host().Step();
        const Seconds ours = Clock::now() - start;
        state.SetIterationTime(ours.count());
        state.counters["floor_ms"] = floor / 1ms;
        state.counters["ratio"] = ours / floor;
    }
} catch (const NoDisplay& error) {
    state.SkipWithError(error.what());
}
BENCHMARK(FirstFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

/// This thread's own, since on virtual time a frame also waits for the background threads.
Seconds ProcessorTime()
{
    timespec now{};
    // Time spent asleep or waiting doesn't count on this clock, unlike on the steady clock that
    // `FirstFrame` uses.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

/// The slowest frame, without drawing, of the four seconds that begin with `action`.
Seconds SlowestFrameFrom(Driver& game, const Action& action)
{
    // Keeps the maximum and not a median, because a single slow frame is what a player notices as
    // a stutter.
    Seconds slowest{0};
    RunOnMainThread(action);
    for (int frame = 0; frame < EngineHost::FramesIn(4s); ++frame) {
        const Seconds start = ProcessorTime();
        game.Host().Step();
        slowest = std::max(slowest, ProcessorTime() - start);
    }
    return slowest;
}

/// Aim: 8 ms for each.
void SlowestFrames(benchmark::State& state)
{
    const auto show = [](const char* path, auto... params) {
        // Captures by value, because the action runs after `show` has returned and its parameters
        // are gone. `show(UIPath::FailDialog, 9)` becomes a call of `ShowUI` with that path and 9.
        return [=] { UIManager::Instance()->ShowUI(path, params...); };
    };
    // The scenes play in this order in one game, so each begins with whatever the one before has
    // left after its four seconds. Reordering them changes what is measured.
    const std::pair<const char*, Action> scenes[] = {
        {"home", [] { HomePanel::Instance()->OnEnterHome(); }},
        {"level", [] { HomePanel::Instance()->IntoGame(); }},
        {"offer", show(UIPath::AdGetItemDialog, PropType::Hint)},
        {"fail", show(UIPath::FailDialog, 9)},
        {"success", show(UIPath::SuccessDialog, 10, 5000, 9000)},
        {"chest", [] { RewardCollectDialog::Award(RewardInfo::GetTaskReward(3), GameMode::None); }}};

    for (auto _ : state) {
        const TempFolder folder;
        const ApplicationOptions options = OptionsIn(folder, true);
        {
            // The inner scope closes this store before the driver opens the same file; a store
            // still held would make the game's start fail with `StoreInUse`.
            KeyValueStore store(options.engine.folders.StoreFile());
            TestPlayer::Prepare(store, 9);
        }
        Driver game(options);
        // The result is dropped, so frames of the start-up count towards neither the counters nor
        // the slowest time.
        SlowestFrameFrom(game, nullptr); // The loading screen.
        Seconds slowest{0};
        for (const auto& [name, action] : scenes) {
            const Seconds time = SlowestFrameFrom(game, action);
            state.counters[std::string(name) + "_ms"] = time / 1ms;
            slowest = std::max(slowest, time);
        }
        // The iteration's time is the worst scene, and the counters tell which one it was: with 5
        // ms for home and 7 ms for level, `home_ms` is 5 and the time 7 ms.
        state.SetIterationTime(slowest.count());
    }
}
BENCHMARK(SlowestFrames)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace mahjong
