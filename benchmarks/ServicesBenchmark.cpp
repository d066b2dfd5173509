/// Budgets: `LogEvent` costs the main thread 20 microseconds or less at the median, and a frame costs the same with a
/// stalled backend as with none.
#include "core/Json.h"
#include "engine/Engine.h"
#include "engine/EngineHost.h"
#include "platform/KeyValueStore.h"
#include "services/NuboSDK.h"
#include "services/identity/ServerConst.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace mahjong {
namespace {

EngineOptions OptionsIn(const TempFolder& folder)
{
    return {.folders = Folders::Under(folder.Path())};
}

void StartServices(EngineHost& host)
{
    NuboSDK::Init({.UseCustomConsent = true});
    host.StepUntil([] { return false; }, 3s);
}

void ReportMedian(benchmark::State& state, std::vector<double>& microseconds)
{
    const auto middle = microseconds.begin() + std::ssize(microseconds) / 2;
    std::ranges::nth_element(microseconds, middle);
    state.counters["median_us"] = *middle;
}

double MicrosecondsFor(const auto& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

/// One event a frame to all three sinks, so that each finds the writer asleep, as in play.
void LogEventToEverySink(benchmark::State& state)
{
    const TempFolder folder;
    EngineHost host(OptionsIn(folder));
    Prefs().SetString("KVT_UID", "player");
    StartServices(host);
    std::vector<double> samples;
    for (auto _ : state) {
        samples.push_back(MicrosecondsFor([] {
            NuboSDK::LogEvent("zelv_prop_use", {{"level", 12}, {"item_name", "hint"}, {"balance", 3}});
        }));
        state.SetIterationTime(samples.back() / 1e6);
        host.Step();
    }
    ReportMedian(state, samples);
}
BENCHMARK(LogEventToEverySink)->UseManualTime()->Iterations(5000)->Unit(benchmark::kMicrosecond);

/// The frames stay within the login's time-out.
void FrameWithBackend(benchmark::State& state)
{
    const TempFolder folder;
    LoopbackServer server;
    server.Hang('/' + std::string(ServerConst::API_AUTH_SECRET));
    EngineOptions options = OptionsIn(folder);
    options.settings.Overlay({{"backend_url", state.range(0) ? server.Url() : ""}});
    EngineHost host(options);
    StartServices(host);
    std::vector<double> samples;
    for (auto _ : state)
        samples.push_back(MicrosecondsFor([&] { host.Step(); }));
    ReportMedian(state, samples);
}
BENCHMARK(FrameWithBackend)->ArgName("stalled")->Arg(0)->Arg(1)->Iterations(4000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace mahjong
