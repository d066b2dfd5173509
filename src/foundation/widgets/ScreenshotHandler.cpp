/*
 * Turns a key press into a PNG in two steps: the press fixes the file's name, and a routine
 * captures and writes the picture once the frame has ended.
 */
#include "foundation/widgets/ScreenshotHandler.h"

#include "core/Log.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Capture.h"
#include "platform/Folders.h"

namespace mahjong {
namespace {

// Takes the path by value, because the routine outlives the call that starts it and a reference
// would dangle across the wait.
Routine SaveAtEndOfFrame(std::filesystem::path file, float scale)
{
    co_await EndOfFrame();
    try {
        CaptureScreen(scale).SavePng(file);
        Log::Info("Screenshot saved to: " + file.string());
    } catch (const std::runtime_error& error) {
        Log::Error(std::string("Screenshot not saved: ") + error.what());
    }
}

} // namespace

void ScreenshotHandler::CaptureScreenshot()
{
    const std::string name = screenshotName + '_' + Time::LocalNow().ToString("yyyyMMdd_HHmmss") + ".png";
    Spawn(SaveAtEndOfFrame(AppFolders().data / screenshotFolder / name, float(resolutionMultiplier)));
}

void ScreenshotHandler::OnUpdate()
{
    if (Input::WasKeyPressed(Key('p')))
        CaptureScreenshot();
}

} // namespace mahjong
