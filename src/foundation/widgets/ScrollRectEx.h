/// A scroll view that glides almost freely for a moment after a drag, and only then brakes.
#pragma once

#include "engine/ui/ScrollView.h"

namespace mahjong {

class ScrollRectEx : public ScrollView {
public:
    using ScrollView::ScrollView;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void RestScrollDecelerationRate();

    float BigenDragPos = 0; ///< In pixels along the scrolling axis.
    RoutineHandle m_Braking;
};

} // namespace mahjong
