/*
 * Builds a draw list from the whole scene or a single node and rasterizes it into a bitmap.
 * SaveScreenshot only starts a routine, which captures once the frame has ended.
 */
#include "engine/render/Capture.h"

#include "core/Log.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/resources/ResourceLibrary.h"
#include "engine/scene/Node.h"
#include "platform/Rasterizer.h"

#include <cmath>

namespace mahjong {
namespace {

// Takes the path by value, since the routine outlives the call that started it.
Routine SaveAtEndOfFrame(std::filesystem::path file, float scale)
{
    co_await EndOfFrame();
    try {
        CaptureScreen(scale).SavePng(file);
    } catch (const std::runtime_error& error) {
        Log::Error(error.what());
    }
}

} // namespace

Bitmap CaptureScreen(float scale)
{
    const AtlasPages::Exact exact(ResourceLibrary::Current().Pages());
    DrawList list;
    BuildSceneDrawList(list, scale);
    return Rasterize(list);
}

Bitmap CaptureNode(const Node& node, float scale)
{
    const AtlasPages::Exact exact(ResourceLibrary::Current().Pages());
    const Rect rect = node.LocalRect();
    DrawList list{int(std::lround(rect.Width() * scale)), int(std::lround(rect.Height() * scale)), Pixel{}};
    // Moves the rectangle's lower corner to the origin: with a minimum of (-100, -50) and a scale
    // of 2, the shift is (200, 100).
    BuildDrawList(node, Affine::Of(-rect.min * scale, 0, {scale, scale}), list);
    return Rasterize(list);
}

void SaveScreenshot(std::filesystem::path file, float scale)
{
    Spawn(SaveAtEndOfFrame(std::move(file), scale));
}

} // namespace mahjong
