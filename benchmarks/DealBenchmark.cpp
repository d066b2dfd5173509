/// Budget: dealing 144 tiles takes 0.5 ms or less at the median.
#include "core/Random.h"
#include "rules/Deal.h"
#include "rules/FacePool.h"
#include "support/Layouts.h"

#include <benchmark/benchmark.h>

namespace mahjong {
namespace {

void Deal144Tiles(benchmark::State& state)
{
    // `Pyramid` sets the shape and `resize` then fixes the count at exactly 144.
    GameLevel level = test::Pyramid(8, 7, 4);
    level.cardList.resize(144);
    const DealOptions options{.trapCount = static_cast<int>(state.range(0))};
    // The seed is fixed but the generator outlives the iterations, so a run deals many different
    // boards, in the same order each time.
    Random random(1);
    for (auto _ : state) {
        const std::vector<int> pool = ResolveLevel(GameMode::Main, level, random);
        benchmark::DoNotOptimize(DealFaces(pool, level.cardList, level.groupCount, random, options));
    }
}
BENCHMARK(Deal144Tiles)->ArgName("traps")->Arg(0)->Arg(2)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace mahjong
