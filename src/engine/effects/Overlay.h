/// Immediate-mode drawing with Dear ImGui over everything else, for the testers' tools.
///
///     Owner().Add<Overlay>(Bind(this, &SettingDialog::DrawTestPanel));   // which includes <imgui.h>
///
/// ImGui's coordinates are canvas units from the screen's top left corner, and its font, which has the common Chinese
/// characters, is `Overlay::FontSize` high. Its windows take the pointer unless they are flagged not to. Nothing is
/// set up until an overlay is first enabled, so add or enable one only when it has something to show.
#pragma once

#include "engine/scene/Component.h"

namespace mahjong {

class Overlay : public Component {
public:
    static constexpr float FontSize = 36;

    /// `draw` runs once a frame, inside an ImGui frame, while this is active and enabled.
    explicit Overlay(Action draw) : m_Draw(std::move(draw)) {}

protected:
    void OnEnable() override;

private:
    friend class OverlayHost;

    Action m_Draw;
};

} // namespace mahjong
