#include "support/BoardTest.h"

#include "core/Json.h"
#include "engine/render/Capture.h"
#include "engine/scene/Scene.h"
#include "platform/Folders.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <tuple>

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

/// A picture that a tile style's bake gave, where it lies on its page.
struct BakedSprite {
    const Bitmap* page = nullptr;
    PixelBox box;
    float pixelsPerUnit = 1;

    /// The pixel at a point given in canvas units from the picture's top left corner.
    Pixel At(Vec2 point) const
    {
        return page->At(box.left + static_cast<int>(point.x * pixelsPerUnit),
                        box.top + static_cast<int>(point.y * pixelsPerUnit));
    }
};

/// A tile style's pictures as the build bakes them, beside the program.
class BakedStyle {
public:
    explicit BakedStyle(const std::string& style)
    {
        const std::filesystem::path folder = Folders::OfUser().resources / "Art";
        std::stringstream text;
        text << std::ifstream(folder / (style + ".json")).rdbuf();
        const Json sheet = ParseJson(text.str());
        for (const Json& page : sheet.at("pages"))
            m_Pages.push_back(Bitmap::LoadPng(folder / page.at("file").get<std::string>()).value());
        for (const auto& [name, sprite] : sheet.at("sprites").items()) {
            const int x = sprite.at("x"), y = sprite.at("y"), w = sprite.at("w"), h = sprite.at("h");
            m_Sprites[name] = {&m_Pages.at(sprite.at("page").get<std::size_t>()),
                               {x, y, x + w, y + h},
                               w / sprite.at("width").get<float>()};
        }
    }

    const std::map<std::string, BakedSprite>& Sprites() const { return m_Sprites; }

private:
    std::vector<Bitmap> m_Pages;
    std::map<std::string, BakedSprite> m_Sprites;
};

TEST(LayerShades, EveryMarkKeepsThreeToOneAgainstWhatItsFaceShowsUnderItOnEveryLayerInEveryStyle)
{
    // More than the face's gradient lies under a mark: the gloss of the face's top band, a style's grain and frame.
    // A pixel of a baked face that has a mark's own colour is the mark's core, and the same pixel of the blank face is
    // what the mark hides. Both are measured under each layer's tint, at every point of every face.
    const std::pair<std::string, std::string> marks[] = {{"ink-red", "face_"},      {"ink-green", "face_"},
                                                         {"ink-blue", "face_"},     {"ink-dark", "face_"},
                                                         {"flower-rim", "flower_"}, {"season-rim", "season_"}};
    const auto near = [](Pixel a, Pixel b) {
        return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
    };
    int styles = 0;
    for (const auto& folder : std::filesystem::directory_iterator(MAHJONG_ART_SOURCES)) {
        const std::string style = folder.path().filename().string();
        if (!style.starts_with("tiles"))
            continue;
        ++styles;
        const std::map<std::string, Color> colours = StyleColours(folder.path());
        const BakedStyle baked(style);
        const BakedSprite& blank = baked.Sprites().at("blank");
        // The grounds that each mark lies on, each with a face and a point where it does.
        std::map<std::string, std::map<std::uint32_t, std::string>> grounds; // by 0xrrggbb
        for (const auto& [name, face] : baked.Sprites()) {
            std::vector<std::pair<Pixel, std::map<std::uint32_t, std::string>*>> inks;
            for (const auto& [mark, faces] : marks) {
                if (name.starts_with(faces))
                    inks.emplace_back(Pixel::Of(colours.at(mark)), &grounds[mark]);
            }
            // The faces lie within 160 x 210 units round the top's centre, (95, 120).
            for (float y = 15; y < 225; y += 0.75f) {
                for (float x = 15; x < 175; x += 0.75f) {
                    const Pixel shown = face.At({x, y});
                    const Pixel under = blank.At({x, y});
                    if (shown.a < 255 || near(shown, under))
                        continue;
                    for (const auto& [ink, found] : inks) {
                        if (near(shown, ink) && !found->contains(under.r << 16 | under.g << 8 | under.b))
                            found->emplace(under.r << 16 | under.g << 8 | under.b,
                                           fmt::format("{} at ({:.0f}, {:.0f})", name, x, y));
                    }
                }
            }
        }
        EXPECT_FALSE(grounds["ink-red"].empty()) << style << ": no mark was found on its faces";
        for (const auto& [mark, faces] : marks) {
            for (int depth = 0; depth < 6; ++depth) {
                const Color tint = LayerShade(depth);
                float worst = 1e9f;
                std::string where;
                for (const auto& [under, place] : grounds[mark]) {
                    const float contrast = Contrast(Tinted(colours.at(mark), tint), Tinted(Color::Hex(under), tint));
                    if (contrast < worst)
                        std::tie(worst, where) = std::tuple(contrast, place);
                }
                EXPECT_GE(worst, 3.0f) << style << " " << mark << ", " << depth << " layers down, on " << where << ": "
                                       << worst;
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
