/*
 * Adds up game time while playing and, once it exceeds `Speed`, moves to the next sprite, raising
 * the event before the sprite is shown.
 */
#include "foundation/widgets/FrameAnimator.h"

#include "engine/Time.h"
#include "engine/scene/Node.h"

#include <utility>

namespace mahjong {

void FrameAnimator::OnUpdate()
{
    if (!DoAnim || Frames.empty())
        return;
    time += Time::Delta();
    // The delay is taken off once and cleared, so later plays don't wait: 0.5 s with a `Speed` of
    // 0.1 s puts the first advance after 0.6 s.
    if (Delay > 0s)
        time -= std::exchange(Delay, 0s);
    if (time <= Speed)
        return;
    if (++Ticked >= int(Frames.size()))
        Ticked = 0; // The time runs on, so a repeat only touches its first frame.
    else
        time = 0s;
    if (Ticked == ActionFrame)
        FrameEvent.Raise();
    ShowFrame();
}

void FrameAnimator::Rewind(bool play)
{
    DoAnim = play;
    Ticked = 0;
    time = 0s;
    ShowFrame();
}

void FrameAnimator::ShowFrame()
{
    if (Image* image = Owner().Get<Image>(); image && Ticked < int(Frames.size()))
        image->SetSprite(Frames[Ticked]);
}

} // namespace mahjong
