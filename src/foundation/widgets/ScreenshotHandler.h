/// Saves a time-stamped picture of the screen into the data folder when P is pressed.
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace mahjong {

class ScreenshotHandler : public Component {
public:
    /// The file is written at the end of the frame.
    void CaptureScreenshot();

    std::string screenshotFolder = "Screenshots";
    std::string screenshotName = "screenshot";
    int resolutionMultiplier = 1;

protected:
    void OnUpdate() override;
};

} // namespace mahjong
