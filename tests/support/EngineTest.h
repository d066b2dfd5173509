/// A bare headless engine in a folder of its own, with an empty canvas on a 1080 x 1920 screen, so that canvas units
/// are pixels. Points are in world space: from the bottom left corner, y up. A logged exception fails the test.
#pragma once

#include "engine/Engine.h"
#include "engine/EngineHost.h"
#include "engine/scene/Node.h"
#include "platform/KeyValueStore.h"
#include "platform/SilentDevice.h"
#include "platform/Sound.h"
#include "support/CapturedLog.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <functional>

namespace mahjong {

class EngineTest : public testing::Test {
protected:
    /// The engine runs from here on, with the shipped settings, seed 1 and the clock at 2026-03-01 12:00 UTC.
    EngineTest();
    ~EngineTest() override;

    /// Quits and starts again on the same store, with the wall clock where it was and `m_Options` as they are now.
    void Restart();

    /// Restarts with this JSON object laid over the settings.
    void RestartWithSettings(std::string_view json);

    /// Quits early. Call it from the destructor of a fixture whose members the scene still points to.
    void Quit() { m_Engine.reset(); }

    EngineHost& Host() { return *m_Engine; }
    Node& CanvasNode() { return *m_Canvas; }
    std::vector<std::string>& PlayedSounds();

    void RunFrames(int count = 1);
    void RunFor(Seconds time);

    /// False when `limit` of game time passes first.
    bool RunUntil(const std::function<bool()>& condition, Seconds limit = 30s);

    /// Each of these runs the frames that it takes.
    void Press(Vec2 point);
    void MoveTo(Vec2 point);
    void Release(Vec2 point);
    void Tap(Vec2 point);
    void Tap(const Node& node) { Tap(node.WorldRect().Center()); }
    void Drag(Vec2 from, Vec2 to, int frames = 10);
    void Wheel(Vec2 point, float notches);
    void PressKey(Key key);
    void Type(std::string text);

    TempFolder m_Folder;
    CapturedLog m_Log;
    std::shared_ptr<SilentDevice> m_Device = std::make_shared<SilentDevice>();
    EngineOptions m_Options;

private:
    void Start();
    void Send(InputEvent event);

    std::optional<EngineHost> m_Engine;
    Ref<Node> m_Canvas;
};

} // namespace mahjong
