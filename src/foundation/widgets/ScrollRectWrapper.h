/// A scroll view that reports when a drag begins, when it ends, and when the content has come to rest after it.
#pragma once

#include "engine/ui/ScrollView.h"

namespace mahjong {

class ScrollRectWrapper : public ScrollView {
public:
    using ScrollView::ScrollView;

    void Init(Action onBegin, Action onEnd, Action onStop);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    Routine WaitForRest();

    Action m_BeginAction;
    Action m_EndAction;
    Action m_StopAction;
};

} // namespace mahjong
