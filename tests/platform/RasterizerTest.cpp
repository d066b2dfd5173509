/*
 * Checks a software rasterizer by drawing lists of quads and comparing the pixels with values
 * worked out here. Two helpers supply the quads and the noise textures, and random numbers come
 * from fixed seeds, so a failure repeats. The cases go from exact copies and bilinear sampling
 * over seams and extreme sizes to partial redraws, which must equal a full one.
 */
#include "platform/Rasterizer.h"
#include "core/Random.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <cmath>

namespace mahjong {
namespace {

constexpr Pixel White{255, 255, 255, 255};

/// The unit square, placed by `transform`, as a batch of its own.
void AddQuad(DrawList& list, const Affine& transform, Pixel color, std::shared_ptr<const Bitmap> bitmap = {})
{
    // Indices count from the start of the whole list: a second quad starts at 4 and gets 4, 5, 6
    // and 4, 6, 7, two triangles that share a diagonal.
    const int first = int(list.vertices.size());
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)})
        list.vertices.push_back({transform.Apply(corner).x, transform.Apply(corner).y, color, corner.x, corner.y});
    // The batch has to be added before its indices, because it records their present count as its
    // start: 0 for the first quad, 6 for the second.
    list.batches.push_back({{std::move(bitmap), 0, {0, 0, list.width, list.height}}, int(list.indices.size()), 6});
    list.indices.insert(list.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

std::shared_ptr<Bitmap> Noise(int side)
{
    // Alpha is 1 throughout, so no background mixes into the pixels that are compared.
    Random random(1);
    auto bitmap = std::make_shared<Bitmap>(side, side);
    for (int index = 0; index < side * side; ++index)
        bitmap->At(index % side, index / side) = Pixel::Of({random.Value(), random.Value(), random.Value(), 1});
    return bitmap;
}

TEST(RasterizerTest, ATextureAtItsOwnSizeComesOutAsItIsAndSurvivesAPng)
{
    const auto noise = Noise(33);
    // The quad covers pixels 1 to 33, and each pixel centre meets a texel centre, so sampling has
    // nothing to mix. Column 34 is the first one past it.
    DrawList list{35, 35};
    AddQuad(list, Affine::Of({1, 1}, 0, {33, 33}), White, noise);
    const Bitmap picture = Rasterize(list);
    for (int index = 0; index < 32 * 32; ++index)
        ASSERT_EQ(picture.At(index % 32 + 1, index / 32 + 1), noise->At(index % 32, index / 32)) << index;
    EXPECT_EQ(picture.At(34, 20), list.background);

    const TempFolder folder;
    picture.SavePng(folder / "new" / "picture.png");
    EXPECT_TRUE(Bitmap::LoadPng(folder / "new" / "picture.png") == picture);
}

TEST(RasterizerTest, TurnedQuadsAreSampledBilinearlyAndTinted)
{
    const auto noise = Noise(8);
    const Affine transform = Affine::Of({50.3f, 2.7f}, 37, {70, 60});
    DrawList list{120, 120};
    AddQuad(list, transform, {128, 255, 255, 255}, noise);
    const Bitmap picture = Rasterize(list);

    for (int index = 0; index < 120 * 120; ++index) {
        // Works back from the pixel to the texture. Pixel and texel centres both lie at halves:
        // 0.5 across the unit square becomes 0.5 * 8 - 0.5 = 3.5, midway between texels 3 and 4.
        const Vec2 texel = transform.Inverse()->Apply(Vec2(index % 120, index / 120) + 0.5f) * 8.0f - 0.5f;
        const int x = int(std::floor(texel.x)), y = int(std::floor(texel.y));
        // Skips pixels outside the quad or at its rim, where the four texels around the place are
        // not all in the texture.
        if (std::min(x, y) < 0 || std::max(x, y) >= 7)
            continue;
        const auto along = [&](int row) { return Lerp(noise->At(x, row).r, noise->At(x + 1, row).r, texel.x - x); };
        // The tint's red is 128 of 255, hence the half; the tolerance of 2 takes up rounding.
        ASSERT_NEAR(picture.At(index % 120, index / 120).r, Lerp(along(y), along(y + 1), texel.y - y) / 2, 2);
    }
}

TEST(RasterizerTest, NeighboursCoverEachPixelExactlyOnce)
{
    DrawList list{40, 40};
    const Affine grid = Affine::Of({20, -40}, 45, {10.3f, 7.7f});
    for (int cell = 0; cell < 144; ++cell)
        AddQuad(list, grid * Affine::Of({cell % 12, cell / 12}, 0, {1, 1}), {255, 255, 255, 128});
    const Bitmap picture = Rasterize(list);
    // The quads are half clear, so a pixel covered twice would be lighter and a missed one would
    // show the background. One colour throughout rules out both.
    EXPECT_TRUE(picture == Bitmap(40, 40, picture.At(0, 0)));
    EXPECT_NEAR(picture.At(0, 0).r, 128, 1);
}

TEST(RasterizerTest, AbsurdGeometryAndTinyTexturesDoNoHarm)
{
    for (const float size : {0.0f, 1e-20f, 1e9f, 1e30f, INFINITY, NAN}) {
        DrawList list{16, 16};
        AddQuad(list, Affine::Of({-size, 8}, 10, {2 * size, size}), White, std::make_shared<Bitmap>(1, 1, White));
        list.vertices[0].color.a = 0;
        EXPECT_EQ(Rasterize(list).Width(), 16);
        for (const PixelBox& box : Damage(DrawList{16, 16}, list))
            EXPECT_LE(box.Width(), 16);
    }
}

TEST(RasterizerTest, RedrawingTheDamageGivesTheWholeNewPicture)
{
    Random random(2);
    std::vector<std::pair<Affine, Pixel>> quads;
    DrawList shown{100, 100};
    Bitmap picture = Rasterize(shown);
    for (int frame = 0; frame < 200; ++frame) {
        if (!quads.empty() && random.Chance(0.5f))
            quads.erase(quads.begin() + random.Range(0, int(quads.size())));
        if (random.Chance(0.7f)) {
            const auto place = Affine::Of(Vec2(random.Value(), random.Value()) * 100.0f, frame, {20, 20});
            // The upper bound of Range has to be exclusive: erasing needs an index below the size,
            // while inserting may also go to the end, hence the + 1.
            quads.emplace(quads.begin() + random.Range(0, int(quads.size()) + 1), place, Pixel::Of({random.Value()}));
        }
        DrawList next{100, 100};
        for (const auto& [place, color] : quads)
            AddQuad(next, place, color);
        // The picture is carried from frame to frame, so a pixel that the damage misses stays
        // wrong and shows up in the comparison.
        Rasterize(next, Damage(shown, next), picture);
        ASSERT_TRUE(picture == Rasterize(next)) << frame;
        shown = next;
    }
    EXPECT_TRUE(Damage(shown, shown).empty());
}

TEST(BitmapTest, HalvingKeepsTransparentPixelsFromDarkeningAnEdge)
{
    Bitmap edge(2, 2);
    edge.At(0, 0) = White;
    // One opaque pixel of four gives alpha 255 / 4, rounded to 64. The colour is weighted by alpha
    // and stays 255; a plain average would darken it to 64.
    EXPECT_EQ(edge.Halved().At(0, 0), (Pixel{255, 255, 255, 64}));
}

} // namespace
} // namespace mahjong
