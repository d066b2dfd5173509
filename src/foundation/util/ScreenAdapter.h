/// Scales the canvas by the screen's width or by its height, whichever keeps the whole design in view.
#pragma once

#include "foundation/util/Singleton.h"

namespace mahjong {

/// Sits beside the `Canvas`, and decides again whenever the window is resized.
class ScreenAdapter : public Component, public SceneInstance<ScreenAdapter> {
public:
    void AutoSetAdapt();

    bool m_IsFixedWidth = true; ///< The screen is no wider, for its height, than the design.

protected:
    void OnCreate() override;
};

} // namespace mahjong
