/*
 * Runs particle systems and an ImGui overlay in the engine that EngineTest provides, stepping time
 * with RunFor and RunFrames. The particle tests read counts, meshes and the random generator; the
 * overlay test compares captures and checks who receives taps and keys.
 */
#include "engine/effects/Overlay.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Capture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "support/EngineTest.h"

#include <imgui.h>

namespace mahjong {
namespace {

using EffectsTest = EngineTest;

TEST_F(EffectsTest, ABurstEndsOnceAndLeavesTheGamesChanceAlone)
{
    // A copy taken before the burst; if emission drew from Rng(), the two next values compared at
    // the end would differ.
    Random expected = Rng();
    const Ref<Node> node = CanvasNode().AddChild();
    auto& particles = node->Add<ParticleSystem>(
        ParticleSettings{.burst = 10, .rate = 20, .duration = 0.5s, .destroyWhenStopped = true, .life = {0.8f, 1}});
    int stops = 0;
    particles.Stopped.Add([&] { ++stops; });

    // The burst gives 10 and the rate 20 * 0.5 = 10 more, with none yet at the shortest life of
    // 0.8 s. The last are born by 0.5 s and gone by 1.5 s, within the second run.
    RunFor(0.7s);
    EXPECT_NEAR(particles.ParticleCount(), 20, 1);
    RunFor(1s);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(node);
    EXPECT_EQ(Rng().Next(), expected.Next());
}

TEST_F(EffectsTest, OnlyWorldSpaceParticlesStayBehind)
{
    for (const bool worldSpace : {false, true}) {
        Node& node = CanvasNode().AddChild();
        auto& particles = node.Add<ParticleSystem>(ParticleSettings{.burst = 1, .worldSpace = worldSpace, .size = 10});
        node.At({100, 0});
        RunFrames();
        node.At({300, 0});
        RunFrames();
        // Vertices are relative to the node: a size of 10 puts the left edge at -5, and a particle
        // left at 100 by a node now at 300 has it at 100 - 300 - 5 = -205.
        EXPECT_NEAR(particles.Meshes().back().vertices[0].position.x, worldSpace ? -205 : -5, 0.01);
    }
}

TEST_F(EffectsTest, AnOverlayTakesTapsAndTypingFromTheGameOnlyWhileItIsShown)
{
    int gameTaps = 0;
    CanvasNode().AddChild().Stretch().Add<Button>().Clicked.Add([&] { ++gameTaps; });
    int presses = 0;
    char typed[16] = "";
    auto& overlay = CanvasNode().Add<Overlay>([&] {
        ImGui::SetNextWindowPos({100, 100});
        ImGui::SetNextWindowSize({400, 400});
        ImGui::Begin("test", nullptr, ImGuiWindowFlags_NoDecoration);
        presses += ImGui::Button("确定", {300, 200});
        ImGui::InputText("##text", typed, sizeof typed);
        ImGui::End();
    });
    const Bitmap bare = CaptureScreen(0.1f);
    RunFrames(3);
    EXPECT_NE(CaptureScreen(0.1f), bare);
    const auto revision = Scene::Revision();
    RunFrames(3);
    EXPECT_EQ(Scene::Revision(), revision);

    // ImGui measures y down from the top and taps measure it up from the bottom, hence the
    // subtraction from 1920.
    const Vec2 button{250, 1920 - 200};
    Tap(button);
    Tap({200, 1920 - 350});
    Type("123");
    PressKey(Key::Backspace);
    RunFrames(3);
    EXPECT_EQ(presses, 1);
    EXPECT_STREQ(typed, "12");
    EXPECT_EQ(gameTaps, 0);

    overlay.SetEnabled(false);
    RunFrames();
    Tap(button);
    EXPECT_EQ(gameTaps, 1);
    EXPECT_EQ(CaptureScreen(0.1f), bare);
}

} // namespace
} // namespace mahjong
