/// A tester's aid: loads one level after another, so that every layout is dealt and built. No screen switches it on.
#pragma once

#include "engine/scene/Component.h"
#include "rules/GameMode.h"

namespace mahjong {

class AutoTestLevel : public Component {
public:
    GameMode m_GameMode = GameMode::Main;
    bool m_IsStart = false; ///< Set it to start walking from the level on screen; it clears itself.

private:
    void OnUpdate() override;
    void OnDisable() override { CancelInvokes(); }
    void TestLevel();
};

/// Marks the home screen's place in a scene; it does nothing.
class HomeController : public Component {};

} // namespace mahjong
