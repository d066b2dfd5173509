/// Makes a top-level node cover the screen, scaled so that what lies below it is laid out in canvas units.
#pragma once

#include "engine/scene/Component.h"

namespace mahjong {

class Canvas : public Component {
public:
    /// Canvases of a higher order are drawn, and hit, over those of a lower one.
    explicit Canvas(Vec2 referenceSize = {1080, 1920}, int sortingOrder = 0);

    Vec2 ReferenceSize() const { return m_ReferenceSize; }
    int SortingOrder() const { return m_SortingOrder; }

    /// 0 scales by the screen's width, 1 by its height. Until it is set, whichever keeps the reference size in view.
    void SetMatchWidthOrHeight(float match);
    float MatchWidthOrHeight() const;

    /// Pixels per canvas unit.
    float ScaleFactor() const;

    /// Raised when the screen has changed size, before the canvas follows it.
    Multicast<> ScreenResized;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void Fit();
    Vec2 ScreenSize() const;

    Vec2 m_ReferenceSize;
    int m_SortingOrder;
    std::optional<float> m_Match;
    Vec2 m_FittedScreen{0, 0};
};

} // namespace mahjong
