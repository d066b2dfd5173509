/// Loops the image on its node through a row of sprites. Without any it idles.
#pragma once

#include "engine/ui/Image.h"

#include <vector>

namespace mahjong {

class FrameAnimator : public Component {
public:
    // ---- Set by the template
    bool PlayAwake = false;
    std::vector<const Sprite*> Frames;
    Seconds Speed = 0.1s; ///< For each frame.
    Seconds Delay = 0s;   ///< Before the very first advance.
    int ActionFrame = -1; ///< Raises `FrameEvent` whenever it comes up.
    Multicast<> FrameEvent;

    /// Both go back to the first frame.
    void Play() { Rewind(true); }
    void Stop() { Rewind(false); }
    void Pause() { DoAnim = false; }
    void Resume() { DoAnim = true; }

protected:
    void OnCreate() override { Rewind(PlayAwake); }
    void OnUpdate() override;

private:
    void Rewind(bool play);
    void ShowFrame();

    int Ticked = 0;
    Seconds time = 0s; ///< Since the last advance.
    bool DoAnim = false;
};

} // namespace mahjong
