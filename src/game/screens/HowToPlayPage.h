/// Pages the scroll view on its node: a short drag snaps back, a long one turns one page.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Pointer.h"

namespace mahjong {

class HowToPlayDialog;
class ScrollView;

class HowToPlayPage : public Component, public DragHandler {
public:
    /// The pages are the children of the view's content. The dialog hears of every turn.
    void Init(HowToPlayDialog& dialog);
    void OnNextPage();
    void OnLastPage(); ///< Turns back.
    void OnEndDrag(const PointerEvent& event) override;

    // ---- Set by the template
    Ref<ScrollView> scrollRect;
    float swipeThreshold = 100; ///< A drag must be longer than this to turn the page.
    float lerpSpeed = 0.2f;     ///< The share of the remaining way that a glide covers each frame.
    float scrollWidth = 0;      ///< Of one page.

private:
    void OnUpdate() override;
    void GlideTo(int page);
    float StripX() const;
    void SetStripX(float x);

    int pageCount = 0;
    bool isLerping = false;
    float targetScrollPosX = 0;
    float lastPosx = 0; ///< Where the strip last came to rest; swipes are measured from here.
    int PageIndex = 0;
    Ref<HowToPlayDialog> m_Dialog;
};

} // namespace mahjong
