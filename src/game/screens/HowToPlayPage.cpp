/*
 * Turns pages by sliding the scroll view's content sideways: page n rests at x = -n * scrollWidth.
 * Buttons and long drags both end in GlideTo, which updates the dialog at once and leaves the
 * movement to OnUpdate. Init has to run first, because OnNextPage does nothing while the page
 * count is 0.
 */
#include "game/screens/HowToPlayPage.h"

#include "engine/ui/ScrollView.h"
#include "game/screens/HowToPlayDialog.h"

#include <algorithm>
#include <cmath>

namespace mahjong {

void HowToPlayPage::Init(HowToPlayDialog& dialog)
{
    m_Dialog = dialog;
    pageCount = scrollRect->Content().ChildCount();
}

void HowToPlayPage::OnNextPage()
{
    if (PageIndex + 1 < pageCount)
        GlideTo(PageIndex + 1);
}

void HowToPlayPage::OnLastPage()
{
    if (PageIndex > 0)
        GlideTo(PageIndex - 1);
}

void HowToPlayPage::OnEndDrag(const PointerEvent&)
{
    scrollRect->StopMovement();
    // From page 1 at rest at -820, a release at -950 gives a swipe of -130, beyond the threshold
    // of 100, so page 2 follows with target -1640. The clamp makes a swipe past either end glide
    // back.
    const float swipe = StripX() - lastPosx;
    if (std::abs(swipe) <= swipeThreshold)
        SetStripX(targetScrollPosX);
    else
        GlideTo(std::clamp(PageIndex + (swipe > 0 ? -1 : 1), 0, pageCount - 1));
}

void HowToPlayPage::OnUpdate()
{
    if (!isLerping || scrollRect->IsDragging())
        return;
    const float x = StripX();
    // Each frame covers a share of what is left, so the glide would only creep closer; under 1
    // unit it jumps to the target.
    isLerping = std::abs(x - targetScrollPosX) >= 1;
    if (isLerping) {
        SetStripX(Lerp(x, targetScrollPosX, std::clamp(lerpSpeed, 0.0f, 1.0f)));
    } else {
        SetStripX(targetScrollPosX);
        lastPosx = targetScrollPosX;
    }
}

void HowToPlayPage::GlideTo(int page)
{
    PageIndex = page;
    targetScrollPosX = -scrollWidth * float(page);
    isLerping = true;
    m_Dialog->RefreshPoint(page);
    m_Dialog->RefreshDirBtn(page, pageCount);
}

float HowToPlayPage::StripX() const
{
    return scrollRect->Content().AnchoredPosition().x;
}

void HowToPlayPage::SetStripX(float x)
{
    Node& strip = scrollRect->Content();
    strip.SetAnchoredPosition({x, strip.AnchoredPosition().y});
}

} // namespace mahjong
