/// A frame's cost: building the draw list, showing it in a window, standing still, and committing to the store.
#include "engine/Engine.h"
#include "engine/EngineHost.h"
#include "engine/Time.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Canvas.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "platform/KeyValueStore.h"
#include "platform/Sdl.h"
#include "platform/Window.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <map>

namespace mahjong {
namespace {

constexpr Vec2 WindowSize{540, 960};
constexpr int SpriteCount = 450;
constexpr int LabelCount = 20;
constexpr int TimedFrames = 200;

// `count` must be at least 1, since the middle element is read without a check. An even count
// gives the upper of the two middle values: element 100 of 200, counted from 0.
template <class Work>
double MedianMilliseconds(int count, Work work)
{
    std::vector<double> times;
    for (int index = 0; index < count; ++index) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(Seconds(std::chrono::steady_clock::now() - start) / 1ms);
    }
    std::ranges::nth_element(times, times.begin() + count / 2);
    return times[count / 2];
}

class Wanderer : public Component {
public:
    explicit Wanderer(int index) : m_Index(index) {}

protected:
    void OnUpdate() override
    {
        const float time = float(Time::Elapsed().count());
        // The index shifts the phase, so the nodes spread out instead of moving as one. They stay
        // within 480 units of the anchor across and 880 up and down.
        Owner().SetAnchoredPosition({480 * std::sin(time + m_Index), 880 * std::cos(0.7f * time + 1.7f * m_Index)});
    }

private:
    float m_Index;
};

/// An engine with the sprites and labels on its canvas.
struct Crowd {
    enum class Motion { Moving, Still };

    Crowd(bool isHeadless, Motion motion)
        : host({.folders = Folders::Under(folder.Path()), .isHeadless = isHeadless, .screenSize = WindowSize})
    {
        Node& canvas = Node::CreateRoot("Canvas").Add<Canvas>().Owner();
        for (int index = 0; index < SpriteCount + LabelCount; ++index) {
            Node& node = canvas.AddChild();
            // The first 450 nodes are sprites and the last 20 labels. The sprites cycle through 20
            // faces: index 0 and index 20 both show face_1.
            if (index < SpriteCount)
                node.SetSize({102, 128})
                    .Add<Image>()
                    .SetSprite(Resources::LoadSprite(fmt::format("tiles0/face_{}", index % 20 + 1)));
            else
                node.SetSize({400, 80}).Add<Text>().SetText(fmt::format("Score: {}", index * 37));
            node.Add<Wanderer>(index);
        }
        // This step runs while the wanderers are still enabled, so that even a still crowd has
        // left its starting point before they are switched off.
        host.Step();
        for (Wanderer* wanderer : canvas.GetAllInChildren<Wanderer>())
            wanderer->SetEnabled(motion == Motion::Moving);
    }

    // Declared before the host, whose initializer reads its path; it is also destroyed after the
    // host, which works in that folder.
    TempFolder folder;
    EngineHost host;
};

/// The floor: the finished list handed to SDL's default renderer, frame after frame.
double MillisecondsStraightToSdl(const DrawList& list, std::string& rendererName)
{
    const SdlSubsystem video(SDL_INIT_VIDEO);
    const SdlPtr<SDL_Window> window(SDL_CreateWindow("", 0, 0, list.width, list.height, 0));
    const SdlPtr<SDL_Renderer> renderer(SDL_CreateRenderer(window.get(), -1, 0));
    // The name "none" stays if the renderer can't be queried.
    SDL_RendererInfo info{.name = "none"};
    SDL_GetRendererInfo(renderer.get(), &info);
    rendererName = info.name;

    // SDL reads this hint when a texture is created, so it has to be set before the loop below.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    std::map<const Bitmap*, SdlPtr<SDL_Texture>> textures;
    for (const DrawBatch& batch : list.batches) {
        const Bitmap& bitmap = *batch.state.bitmap;
        // Keyed by the bitmap's address, so batches that share a bitmap share one texture. The
        // uploads happen here, outside the timed frames.
        textures[&bitmap].reset(SDL_CreateTextureFromSurface(renderer.get(), SurfaceOver(bitmap).get()));
    }
    return MedianMilliseconds(TimedFrames, [&] {
        SDL_RenderClear(renderer.get());
        for (const DrawBatch& batch : list.batches) {
            // The cast needs the list's vertices to be laid out as `SDL_Vertex` is: position,
            // colour, texture coordinates. Indices count from the start of the whole vertex array,
            // so every batch passes all the vertices and only its own range of indices.
            SDL_RenderGeometry(renderer.get(), textures[batch.state.bitmap.get()].get(),
                               reinterpret_cast<const SDL_Vertex*>(list.vertices.data()), int(list.vertices.size()),
                               &list.indices[batch.firstIndex], batch.indexCount);
        }
        SDL_RenderPresent(renderer.get());
    });
}

/// Aim: 1 ms, and 20 draw calls.
void FrameUpdateAndDrawList(benchmark::State& state)
{
    Crowd crowd(true, Crowd::Motion::Moving);
    DrawList list;
    // A first build ahead of the loop keeps one-off work out of the timing.
    BuildSceneDrawList(list);
    for (auto _ : state) {
        crowd.host.Step();
        BuildSceneDrawList(list);
    }
    state.counters["draw_calls"] = double(list.batches.size());
}
BENCHMARK(FrameUpdateAndDrawList)->Unit(benchmark::kMillisecond);

/// Aim: a ratio of 1.5.
void FrameInAWindow(benchmark::State& state)
try {
    for (auto _ : state) {
        DrawList list;
        double ours = 0;
        {
            // The inner scope closes the engine and its window before the bare SDL window opens,
            // so the two never compete for the display. Only the list outlives it.
            Crowd crowd(false, Crowd::Motion::Moving);
            ours = MedianMilliseconds(TimedFrames, [&] { crowd.host.Step(); });
            BuildSceneDrawList(list);
        }
        std::string rendererName;
        const double floor = MillisecondsStraightToSdl(list, rendererName);
        // Manual time is in seconds and the median in milliseconds. With 3 ms here and a floor of
        // 2 ms, the iteration reports 0.003 s and a ratio of 1.5.
        state.SetIterationTime(ours / 1000);
        state.SetLabel("floor on SDL's " + rendererName);
        state.counters["floor_ms"] = floor;
        state.counters["ratio"] = ours / floor;
    }
} catch (const NoDisplay& error) {
    state.SkipWithError(error.what());
}
BENCHMARK(FrameInAWindow)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

/// Aim: under 5% of a core.
void FrameOfAStillScreen(benchmark::State& state)
try {
    Crowd crowd(false, Crowd::Motion::Still);
    for (auto _ : state) {
        // The atlases are decoded in the background at first.
        constexpr Seconds Settling = 4s, Measured = 2s;
        std::clock_t start = 0;
        // Both timers are set before `Run`, which blocks until the quit at six seconds. `start` is
        // captured by reference, which holds because it outlives that call.
        SpawnAfter(Settling, [&start] { start = std::clock(); });
        SpawnAfter(Settling + Measured, RequestQuit);
        crowd.host.Run();
        // `std::clock` counts the processor time of the whole process, background threads
        // included. 0.1 s of it over the 2 s measured gives 5 percent.
        state.counters["percent_of_core"] = 100.0 * double(std::clock() - start) / CLOCKS_PER_SEC / Measured.count();
    }
} catch (const NoDisplay& error) {
    state.SkipWithError(error.what());
}
BENCHMARK(FrameOfAStillScreen)->Iterations(1)->Unit(benchmark::kSecond);

/// Aim: a median of 0.2 ms.
void FrameCommitOf3KB(benchmark::State& state)
{
    const TempFolder folder;
    KeyValueStore store(folder / "prefs.db");
    int frame = 0;
    for (auto _ : state) {
        const double median = MedianMilliseconds(2000, [&] {
            // The letter moves on with each commit, from 'b' at frame 1 round to 'a' at frame 26,
            // so no two commits in a row write the same value.
            store.SetString("board", std::string(3072, char('a' + ++frame % 26)));
            store.Commit();
        });
        state.SetIterationTime(median / 1000);
    }
}
// One iteration is enough, as it already holds 2000 commits and reports their median.
BENCHMARK(FrameCommitOf3KB)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace mahjong
