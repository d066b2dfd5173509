/// Frame-rate displays for testers.
#pragma once

#include "core/Math.h"
#include "engine/scene/Component.h"
#include "foundation/util/Singleton.h"

#include <string>

namespace mahjong {

class Overlay;
class Text;

/// Frames per second and milliseconds per frame, in a corner of the screen or in a label. Test mode only.
class FPSDisplay : public Component, public SceneInstance<FPSDisplay> {
public:
    enum class Alignment { Left, Right };

    /// Of the last finished interval, to two decimals.
    float fps() const { return m_Fps; }
    float frameMS() const { return m_FrameMS; }
    std::string GetFPSText() const;

    /// Of the interval under way.
    float GetIntervalFPS() const;
    float GetIntervalFrameMS() const;

    int size = 16;         ///< Of the font, in canvas units.
    Vec2 position{16, 16}; ///< From the aligned edge and from the top.
    Alignment alignment = Alignment::Left;
    Color colour{0, 1, 0, 1};
    Seconds updateInterval = 0.5s;
    Ref<Text> textMesh; ///< When set, shows the text in place of the overlay.
    bool m_IsShowFPS = false;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void Measure(Seconds frameTime);
    void Draw() const;

    float m_Fps = 0;
    float m_FrameMS = 0;
    Seconds elapsedIntervalTime{0};
    int intervalFrameCount = 0;
    Seconds m_LastFrameAt{0}; ///< Real time.
    Ref<Overlay> m_Overlay;   ///< Added when first needed.
};

/// Writes into a label how many frames each second of game time took.
class FrameRateShow : public Component {
public:
    Ref<Text> text;

protected:
    void OnStart() override;

private:
    Routine StartIEnumerator();
    Routine WaitOneSecond();

    std::string label;
    int count = 0;
};

} // namespace mahjong
