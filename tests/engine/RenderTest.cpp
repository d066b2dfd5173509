/*
 * Builds small scenes and checks them at two levels: as pixels of a captured bitmap, and as
 * batches and vertices of the draw list before anything is painted. Other tests watch the scene's
 * revision, which must stay put while nothing changes, and the memory held by decoded atlas pages.
 * Pictures for these tests are written as atlases into the user's resource folder and loaded from
 * there like any others.
 */
#include "core/Files.h"
#include "engine/render/Capture.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/resources/ResourceLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

namespace mahjong {
namespace {

constexpr Pixel Black{0, 0, 0, 255};
constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Blue{0, 0, 255, 255};

class RenderTest : public EngineTest {
protected:
    Node& AddBox(Node& parent, Pixel color, Vec2 size = {100, 100})
    {
        Node& node = parent.AddChild().SetSize(size);
        node.Add<Image>().SetColor(color.ToColor());
        return node;
    }

    /// Shows a picture from an atlas of its own, at a pixel to the unit.
    Node& AddPicture(const std::string& atlas, const Bitmap& page)
    {
        const auto folder = m_Options.folders.UserResources() / "Art";
        page.SavePng(folder / (atlas + ".png"));
        // The atlas has one page and one sprite, \"all\", covering it. Width also serves as
        // height, so the page must be square. Doubled braces come out of the formatter as single
        // ones.
        EXPECT_FALSE(ReplaceFile(folder / (atlas + ".json"),
                                 fmt::format(R"({{"pages": [{{"file": "{0}.png", "width": {1}, "height": {1}}}],
            "sprites": {{"all": {{"page": 0, "x": 0, "y": 0, "w": {1}, "h": {1}, "width": {1}, "height": {1},
            "border": [0, 0, 0, 0]}}}}}})",
                                             atlas, page.Width())));
        Node& node = CanvasNode().AddChild().SetSize(Vec2(page.Width()));
        node.Add<Image>().SetSprite(Resources::LoadSprite(atlas + "/all"));
        return node;
    }

    static std::size_t ResidentBytes() { return ResourceLibrary::Current().Pages().ResidentBytes(); }
};

TEST_F(RenderTest, LaterSiblingsCoverEarlierOnesAndGroupsFadeAndClip)
{
    AddBox(CanvasNode(), Red, {400, 400}).At({0, 100});
    Node& frame = CanvasNode().AddChild().SetSize({200, 200});
    frame.Add<ClipRect>();
    frame.Add<CanvasGroup>().SetAlpha(0.5f);
    // The two group alphas multiply to 0.25, so over red the result is 255 * 0.75 = 191 red and
    // 255 * 0.25 = 64 blue.
    AddBox(frame, Blue, {1000, 100}).Add<CanvasGroup>().SetAlpha(0.5f);
    AddBox(CanvasNode(), Blue, {2000, 2000}).SetActive(false);

    const Bitmap screen = CaptureScreen();
    EXPECT_EQ(screen.At(540, 960), (Pixel{191, 0, 64, 255}));
    // Scene y goes up and bitmap rows go down. The frame spans columns 440 to 639, so 640 is the
    // first one clipped; the red box spans rows 660 to 1059, so 660 is its first row and 1060 the
    // first below it.
    EXPECT_EQ(screen.At(640, 960), Red);
    EXPECT_EQ(screen.At(540, 660), Red);
    EXPECT_EQ(screen.At(540, 1060), Black);
}

TEST_F(RenderTest, ANodeIsCapturedAloneOnATransparentGround)
{
    AddBox(CanvasNode(), Blue, {500, 500});
    Node& card = CanvasNode().AddChild().SetSize({40, 20}).At({33, 77}).SetRotation(30);
    // Covers x from -20 to 0 and y from 0 to 10 of the 40 by 20 card, its upper left quarter. The
    // card's own place and turn must not show in the capture.
    AddBox(card, {255, 0, 0, 128}, {20, 10}).At({-10, 5});
    const Bitmap picture = CaptureNode(card, 2);
    EXPECT_EQ(picture.Box(), (PixelBox{0, 0, 80, 40}));
    // Colour stays at 255 beside an alpha of 128, so it is not multiplied by the alpha.
    EXPECT_EQ(picture.At(0, 0), (Pixel{255, 0, 0, 128}));
    EXPECT_EQ(picture.At(0, 39), Pixel{});
}

TEST_F(RenderTest, DrawCallsAreSharedOutOfOrderOnlyWhereNothingOverlaps)
{
    const Sprite* sprite = Resources::LoadSprite("tiles0/back");
    const auto drawCallsWithPairsApart = [&](float distance) {
        CanvasNode().DestroyChildren();
        // Lays a plain image over a sprite three times, so the two kinds alternate in drawing
        // order.
        for (int pair = -1; pair <= 1; ++pair) {
            CanvasNode().AddChild().SetSize(sprite->size).At({pair * distance, 0}).Add<Image>().SetSprite(sprite);
            CanvasNode().AddChild().At({pair * distance, 0}).Add<Image>();
        }
        DrawList list;
        BuildSceneDrawList(list);
        return list.batches.size();
    };
    // Far apart, the three sprites can be drawn together and then the three plain images. At 100
    // the pairs overlap, and regrouping would change what covers what, so each image keeps its own
    // call.
    EXPECT_EQ(drawCallsWithPairsApart(300), 2);
    EXPECT_EQ(drawCallsWithPairsApart(100), 6);
}

TEST_F(RenderTest, SpritesOfOnePageShareADrawCallAndAStillSceneStaysAsItIs)
{
    const Sprite* sprite = Resources::LoadSprite("tiles0/back");
    for (int index = 0; index < 50; ++index)
        CanvasNode().AddChild().SetSize(sprite->size).At({index, 0}).Add<Image>().SetSprite(sprite);
    // Lies far off the screen and must add neither a batch nor vertices: the 50 sprites with four
    // corners each account for all 200.
    AddBox(CanvasNode(), Red).At({5000, 0});
    RunFrames(2);
    DrawList list;
    BuildSceneDrawList(list);
    EXPECT_EQ(list.batches.size(), 1);
    EXPECT_EQ(list.vertices.size(), 200);

    const auto revision = Scene::Revision();
    RunFrames(10);
    EXPECT_EQ(Scene::Revision(), revision);
}

TEST_F(RenderTest, FinePatternsShrinkToAnEvenGreyInsteadOfShimmering)
{
    Bitmap stripes(256, 256, Black);
    for (int y = 0; y < 256; y += 2)
        std::fill_n(stripes.Row(y), 256, Pixel{255, 255, 255, 255});
    AddPicture("stripes", stripes).SetScale(0.28f);
    const Bitmap screen = CaptureScreen();
    // At 0.28 the picture is about 72 pixels high, from 924 to 996, so these rows are well inside
    // it. Equal shares of black and white average 127.5; picking single source rows would give
    // values far from that.
    for (int y = 940; y < 980; ++y)
        EXPECT_NEAR(screen.At(540, y).r, 128, 2);
}

TEST_F(RenderTest, PagesAreDecodedOnlyToBeDrawnAndDroppedBeyondTheBudget)
{
    const Bitmap page(2048, 2048, Red);
    for (const char* atlas : {"a", "b", "c", "d"})
        AddPicture(atlas, page);
    RunFrames(2);
    // Running frames without a capture draws nothing, so no page has been decoded.
    EXPECT_EQ(ResidentBytes(), 0);

    CaptureScreen(0.6f);
    EXPECT_GT(ResidentBytes(), AtlasPages::BudgetBytes);
    // The capture may exceed the budget while it needs all four pages; the excess is dropped in
    // the frames after it. The last capture shows that dropped pages come back.
    RunFor(2s);
    EXPECT_LE(ResidentBytes(), AtlasPages::BudgetBytes);
    EXPECT_EQ(CaptureScreen(0.6f).At(9, 9), Red);
}

TEST_F(RenderTest, AWindowMakesDoWithTheCopyItHasUntilTheSharperOneIsDecoded)
{
    Bitmap(64, 64, Red).SavePng(m_Folder / "page.png");
    AtlasPages pages(true);
    const Texture& page = pages.Add(m_Folder / "page.png", {64, 64}, 2);
    AtlasPages::Expect(page);
    const auto settle = [&] {
        // The frames after the update give the decoded copy time to arrive.
        pages.Update();
        RunFrames(2);
    };
    settle();
    EXPECT_GT(pages.ResidentBytes(), 0);
    // Asking for full size returns the 32 pixel copy at once instead of waiting for the 64 pixel
    // one.
    EXPECT_EQ(page.BitmapFor(1)->Width(), 32);

    const auto revision = Scene::Revision();
    settle();
    // No node has changed, yet the sharper copy must move the revision, or a still scene would
    // look up to date with the coarse one.
    EXPECT_NE(Scene::Revision(), revision);
    EXPECT_EQ(page.BitmapFor(1)->Width(), 64);
}

} // namespace
} // namespace mahjong
