#include "support/BoardTest.h"

#include "engine/render/Capture.h"
#include "engine/scene/Scene.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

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

/// The colours that a tile style's style sheets give its classes: the shared drawings' first, then the style's own,
/// which win as they do in the bake.
std::map<std::string, Color> StyleColours(const std::filesystem::path& style)
{
    const std::filesystem::path art = MAHJONG_ART_SOURCES;
    std::map<std::string, Color> colours;
    for (const auto& file : {art / "_shared/tile.svg", art / "_shared/faces.svg", style / "_style.svg"}) {
        std::stringstream text;
        text << std::ifstream(file).rdbuf();
        const std::string source = text.str();
        static const std::regex block(R"(<style>([^<]*)</style>)");
        static const std::regex rule(R"(([^{}]+)\{[^}]*?(?:color|fill|stroke)\s*:\s*#([0-9a-fA-F]{6})[^}]*\})");
        static const std::regex name(R"(\.([\w-]+))");
        for (std::sregex_iterator sheet(source.begin(), source.end(), block), end; sheet != end; ++sheet) {
            const std::string rules = (*sheet)[1];
            for (std::sregex_iterator each(rules.begin(), rules.end(), rule); each != end; ++each) {
                const std::string selectors = (*each)[1];
                const Color colour = Color::Hex(std::stoul((*each)[2], nullptr, 16));
                for (std::sregex_iterator selector(selectors.begin(), selectors.end(), name); selector != end;
                     ++selector)
                    colours[(*selector)[1]] = colour;
            }
        }
    }
    return colours;
}

/// A colour as the renderer draws an 8-bit picture under a tint.
Color Tinted(Color colour, Color tint)
{
    const auto channel = [](float value, float by) { return std::round(value * 255 * by) / 255; };
    return {channel(colour.r, tint.r), channel(colour.g, tint.g), channel(colour.b, tint.b), 1};
}

float RelativeLuminance(Color colour)
{
    const auto linear = [](float value) {
        return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(colour.r) + 0.7152f * linear(colour.g) + 0.0722f * linear(colour.b);
}

float Contrast(Color a, Color b)
{
    // Taken by value: the references that std::minmax returns would outlive the luminances.
    const auto [darker, lighter] = std::minmax({RelativeLuminance(a), RelativeLuminance(b)});
    return (lighter + 0.05f) / (darker + 0.05f);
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

TEST(LayerShades, EveryMarkKeepsThreeToOneAgainstItsFaceOnEveryLayerInEveryStyle)
{
    // The inks of the suits, honours and large numerals, and the rims of the flowers' and seasons' frames, all lie on
    // the face, whose colour runs from its light corner to its shaded one. A tile's tint darkens both alike.
    const std::string marks[] = {"ink-red", "ink-green", "ink-blue", "ink-dark", "flower-rim", "season-rim"};
    const std::string faces[] = {"tile-light", "tile-shade"};
    int styles = 0;
    for (const auto& folder : std::filesystem::directory_iterator(MAHJONG_ART_SOURCES)) {
        if (!folder.path().filename().string().starts_with("tiles"))
            continue;
        ++styles;
        const std::map<std::string, Color> colours = StyleColours(folder.path());
        for (int depth = 0; depth < 6; ++depth) {
            for (const std::string& mark : marks) {
                for (const std::string& face : faces) {
                    const Color tint = LayerShade(depth);
                    const float contrast = Contrast(Tinted(colours.at(mark), tint), Tinted(colours.at(face), tint));
                    EXPECT_GE(contrast, 3.0f) << folder.path().filename() << " " << mark << " on " << face << ", "
                                              << depth << " layers down: " << contrast;
                }
            }
        }
    }
    EXPECT_EQ(styles, 4);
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
