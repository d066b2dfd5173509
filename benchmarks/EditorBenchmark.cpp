/*
 * Times one tile placement in the level editor on a board that is otherwise full. A test fixture
 * built without the test runner boots the editor, selects level 1 and fills the other grid points
 * through the panel's own click handler. The loop then times a click on the remaining point plus
 * one frame, and pauses the timer while it clicks the placed tile.
 */
#include "drive/Driver.h"
#include "editor/PanelLevelGenerator.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "support/GameTest.h"

#include <benchmark/benchmark.h>

namespace mahjong::LevelEditor {
namespace {

struct EditorRun : GameTest {
    void TestBody() override {}

    /// Places the 144th tile, with a record held so that the figures are worked out, and runs the frame that shows it.
    void Measure(benchmark::State& state)
    {
        m_Options.opensEditor = true;
        Boot();
        Game().Find("m_InputLevel")->Get<InputField>()->SetText("1");
        Game().Tap("m_BtnAb");
        Game().Tap("BtnSelect");

        auto& panel = *Game().Find("PanelLevelGenerator")->Get<PanelLevelGenerator>();
        const Node& points = *Game().Find("BtnOneGroups");
        const auto pointOf = [&](int tile) -> BtnCardGenerator& {
            // Sixteen points to a row, two units apart: tile 17 is at (-14, -6), tile 143 at (14,
            // 8).
            const int index = *PanelLevelGenerator::GridIndexOf(tile % 16 * 2 - 16, tile / 16 * 2 - 8);
            return *points.Child(index).Get<BtnCardGenerator>();
        };
        // Starts at 1, which keeps point 0 free for the timed click.
        for (int tile = 1; tile < MaxTileCount; ++tile)
            panel.OnBtnGeneratorClick(pointOf(tile), 0);

        for (auto _ : state) {
            panel.OnBtnGeneratorClick(pointOf(0), 0);
            Game().Wait(1s / 60.0);
            state.PauseTiming();
            pointOf(0).ObjCard->m_Btn->Clicked.Raise();
            Game().Wait(1s / 60.0);
            state.ResumeTiming();
        }
    }
};

void EditorPlacesATile(benchmark::State& state)
{
    EditorRun().Measure(state);
}
BENCHMARK(EditorPlacesATile)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace mahjong::LevelEditor
