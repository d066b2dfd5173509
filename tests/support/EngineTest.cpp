/*
 * Runs an engine without the game and feeds it input the way a player would. The constructor
 * starts the engine, so a test can act at once; `Restart` replaces it while folder, log and
 * options live on. Input goes through `Send`, which posts an event and steps one frame, so its
 * effects can be checked right after the call.
 */
#include "support/EngineTest.h"

#include "core/Json.h"
#include "engine/Time.h"
#include "engine/scene/Canvas.h"

#include <cmath>

namespace mahjong {

using Phase = PointerInput::Phase;

EngineTest::EngineTest()
    : m_Options{.folders = Folders::Under(m_Folder.Path()),
                .device = m_Device,
                .seed = 1,
                .utcNow = DateTime(2026, 3, 1, 12, 0, 0, DateTimeKind::Utc)}
{
    m_Options.settings.OverlayFile(m_Options.folders.resources / "settings.json");
    Start();
}

EngineTest::~EngineTest()
{
    // Quits before the check, so that exceptions logged during shutdown count too.
    Quit();
    EXPECT_THAT(m_Log.Lines(LogType::Exception), testing::IsEmpty());
}

void EngineTest::Start()
{
    m_Engine.emplace(m_Options);
    // Each engine needs a new canvas, as the scene of the one before is gone.
    m_Canvas = Node::CreateRoot("Canvas").Add<Canvas>().Owner();
}

void EngineTest::Restart()
{
    // After an early `Quit` there is no clock to read, and the time in the options stays as it
    // was.
    if (m_Engine)
        m_Options.utcNow = Time::UtcNow();
    Quit();
    Start();
}

void EngineTest::RestartWithSettings(std::string_view json)
{
    m_Options.settings.Overlay(ParseJson(json));
    Restart();
}

std::vector<std::string>& EngineTest::PlayedSounds()
{
    return dynamic_cast<SilentSound&>(Host().Sound()).played;
}

void EngineTest::RunFrames(int count)
{
    for (int frame = 0; frame < count; ++frame)
        Host().Step();
}

void EngineTest::RunFor(Seconds time)
{
    RunFrames(EngineHost::FramesIn(time));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, Seconds limit)
{
    return Host().StepUntil(condition, limit);
}

void EngineTest::Send(InputEvent event)
{
    Host().Post(std::move(event));
    Host().Step();
}

void EngineTest::Press(Vec2 point)
{
    Send(PointerInput{Phase::Down, point});
}

void EngineTest::MoveTo(Vec2 point)
{
    Send(PointerInput{Phase::Move, point});
}

void EngineTest::Release(Vec2 point)
{
    Send(PointerInput{Phase::Up, point});
}

void EngineTest::Tap(Vec2 point)
{
    Press(point);
    Release(point);
}

void EngineTest::Drag(Vec2 from, Vec2 to, int frames)
{
    Press(from);
    // The steps run from 1 to `frames`, so the last move lands exactly on `to`: with 10 frames the
    // first covers a tenth of the way.
    for (int frame = 1; frame <= frames; ++frame)
        MoveTo(Lerp(from, to, float(frame) / frames));
    Release(to);
}

void EngineTest::Wheel(Vec2 point, float notches)
{
    // Posted without a step of its own, so the pointer is in place when the wheel event is handled
    // in the same frame.
    Host().Post(PointerInput{Phase::Move, point});
    Send(WheelInput{{0, notches}});
}

void EngineTest::PressKey(Key key)
{
    Send(KeyInput{key});
}

void EngineTest::Type(std::string text)
{
    Send(TextInput{std::move(text)});
}

} // namespace mahjong
