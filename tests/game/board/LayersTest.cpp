#include "support/BoardTest.h"

#include "engine/render/Capture.h"
#include "engine/scene/Scene.h"

namespace mahjong {
namespace {

using Layers = BoardTest;

float Lightness(Color color)
{
    return color.r + color.g + color.b;
}

float Lightness(Pixel pixel)
{
    return Lightness(pixel.ToColor());
}

TEST_F(Layers, EachLayerDownIsAShadeDarkerAndKeepsItsShadeWhileTheBoardChanges)
{
    // A stack of three, and beside it the stack's twins on the bottom layer, all free.
    Start({{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {8, 0, 0}, {12, 0, 0}, {16, 0, 0}}, {1, 2, 3, 3, 2, 1});
    const auto expectShades = [](std::string_view when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(At(0, 0, 2).Shade(), Color::White());
        EXPECT_LT(Lightness(At(0, 0, 1).Shade()), Lightness(At(0, 0, 2).Shade()) - 0.15f);
        EXPECT_LT(Lightness(At(0, 0, 0).Shade()), Lightness(At(0, 0, 1).Shade()) - 0.15f);
        EXPECT_GT(Lightness(At(0, 0, 0).Shade()), 2.0f); // a face on the bottom layer stays clear
        EXPECT_EQ(At(8, 0).Shade(), At(0, 0, 0).Shade());
        EXPECT_EQ(At(16, 0).Shade(), At(0, 0, 0).Shade());
    };
    expectShades("dealt");

    Take(At(0, 0, 2), At(8, 0));
    Settle();
    EXPECT_LT(Lightness(At(0, 0, 1).Shade()), 3.0f) << "a tile keeps its shade when the layer over it is gone";
    Press("m_BtnUndo");
    Settle();
    expectShades("after an undo");

    Press("m_BtnShuffle");
    Settle();
    expectShades("after a shuffle");
}

TEST_F(Layers, ATileKeepsItsShadeWhenTheBoardIsResumedWithoutItsTopLayer)
{
    // Three layers: once the only tile on top is taken, what is left has its highest tile on layer 1.
    Start({{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {8, 0, 0}, {12, 0, 0}, {16, 0, 0}}, {1, 2, 3, 3, 2, 1});
    const Color middle = At(0, 0, 1).Shade();
    const Color bottom = At(0, 0, 0).Shade();
    Take(At(0, 0, 2), At(8, 0));
    Settle();

    Enter();
    ASSERT_EQ(Board().cardGroup()->GetCardList().size(), 4u) << "the board was resumed rather than dealt afresh";
    EXPECT_EQ(At(0, 0, 1).Shade(), middle);
    EXPECT_EQ(At(0, 0, 0).Shade(), bottom);
    EXPECT_EQ(At(12, 0).Shade(), bottom);
}

TEST(LayerShades, EachOfSixLayersHasItsOwnStep)
{
    for (int depth = 1; depth < 6; ++depth) {
        SCOPED_TRACE(depth);
        EXPECT_LT(Lightness(LayerShade(depth)), Lightness(LayerShade(depth - 1)) - 0.15f);
    }
}

TEST_F(Layers, ATileShadesTheStripOfTheTileBelowThatShowsPastItsEdge)
{
    // A tile on a tile, and a lone tile of the same layer that nothing overhangs.
    Start({{0, 0, 0}, {0, 0, 1}, {8, 0, 0}, {12, 0, 0}}, {1, 2, 2, 1});
    Game().Wait(0.5s);
    const Bitmap screen = CaptureScreen();
    const float pixelsPerUnit = static_cast<float>(screen.Width()) / (2 * Game().PointOf(Scene::Current().Root()).x);
    const float zoom = Board().Owner().Scale().x;

    // The tile above lies 20 units to the left of the one below, and its thickness covers 13 of them: the rest of the
    // lower tile's face shows, 80 to 88 units right of the lower tile's centre.
    const auto lightnessBeside = [&](const Card& card) {
        const Vec2 point = (Game().PointOf(card.Owner()) + Vec2(84, 0) * zoom) * pixelsPerUnit;
        return Lightness(screen.At(static_cast<int>(point.x), static_cast<int>(point.y)));
    };
    const float shaded = lightnessBeside(At(0, 0, 0));
    const float open = lightnessBeside(At(8, 0));
    EXPECT_LT(shaded, 0.4f * open) << shaded << " against " << open;
}

} // namespace
} // namespace mahjong
