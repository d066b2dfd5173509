/// Budgets on a board of 144 tiles: 1 ms from the press that completes a pair to its committed save, and a frame in
/// 1 ms before the renderer, with at most 30 draw calls.
#include "engine/render/DrawListBuilder.h"
#include "game/board/CardDifficultyController.h"
#include "support/BoardTest.h"
#include "support/Layouts.h"

#include <benchmark/benchmark.h>

namespace mahjong {
namespace {

/// A new board of 144 tiles on six layers, with blocked tiles dimmed, a leaderboard face, and a pair hinted.
class FullBoard : public BoardTest {
public:
    FullBoard()
    {
        Store().SetString("LightState", "1");
        StartLevel(31);
        TestPlayer(Game()).ReachBoard();
        GameLevel level = test::Pyramid(7, 8, 6);
        level.cardList.erase(level.cardList.begin(), level.cardList.end() - 144);
        Board().OnLoad(level, GameMode::Main, CardDifficultyController::GroupValues(level, GameMode::Act).value());
        Game().Wait(2s);
        Board().UseHintProp();
    }

    using BoardTest::Board;
    using BoardTest::Game;
    using BoardTest::Settle;
    using BoardTest::Tap;

private:
    void TestBody() override {}
};

void PressToCommittedSave(benchmark::State& state)
{
    FullBoard fixture;
    CardController& board = fixture.Board();
    EngineHost& host = fixture.Game().Host();
    for (auto _ : state) {
        board.UseHintProp();
        CardGroup::Cards pair = board.cardGroup()->GetCardList();
        std::erase_if(pair, [](const Ref<Card>& card) { return !card->isHinted(); });
        fixture.Tap(*pair.at(0));
        const Vec2 twin = pair.at(1)->GetCenter();

        // The whole frame is timed, since its end is what commits.
        host.Post(PointerInput{PointerInput::Phase::Down, twin});
        const auto start = std::chrono::steady_clock::now();
        host.Step();
        state.SetIterationTime(Seconds(std::chrono::steady_clock::now() - start).count());

        host.Post(PointerInput{PointerInput::Phase::Up, twin});
        fixture.Settle();
        if (!board.UseUndoProp())
            state.SkipWithError("the press took no pair");
    }
}
BENCHMARK(PressToCommittedSave)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);

void FrameOf144Tiles(benchmark::State& state)
{
    FullBoard fixture;
    DrawList list;
    for (auto _ : state) {
        fixture.Game().Host().Step();
        BuildSceneDrawList(list);
    }
    state.counters["draw_calls"] = static_cast<double>(list.batches.size());
}
BENCHMARK(FrameOf144Tiles)->Iterations(2000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace mahjong
