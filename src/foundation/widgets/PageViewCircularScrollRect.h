/// A recycling list whose cells are pages: a fling turns one page, and the view slides until that page fills it. The
/// fill callback also hears of each change of page.
#pragma once

#include "foundation/widgets/CircularScrollRect.h"

namespace mahjong {

class PageViewCircularScrollRect : public CircularScrollRect, public DragHandler {
public:
    float m_SlideSpeed = 5;

    void ShowList(int num, int index = 0);
    void SetToPageIndex(int index);

    int NowIndex() const { return m_NowIndex; }
    void SetNowIndex(int index) { m_NowIndex = index; }
    void SetTouchCallback(Callback<Node&, int> callback) { m_TouchStartCallback = std::move(callback); }

    void OnBeginDrag(const PointerEvent&) override { m_IsDrag = true; }
    void OnEndDrag(const PointerEvent&) override;

protected:
    void OnUpdate() override;

private:
    void Select(int index);

    int m_NowIndex = 0;
    int m_LastIndex = -1; ///< The page that the last fling ended on.
    bool m_IsDrag = false;
    float m_TargetPos = 0; ///< The scroll view's normalised position to slide to.
    Callback<Node&, int> m_TouchStartCallback;
};

} // namespace mahjong
