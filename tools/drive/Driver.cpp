/*
 * Runs the game in steps and feeds it input from outside. Taps, drags, keys and text are posted to
 * the host and followed by a frame, so the game has moved on when a call returns. The helpers at
 * the top convert between canvas and world points and judge which nodes are shown or would receive
 * a press. `m_Game` is empty after `Quit`, and `Host` then throws; the options outlive it and
 * carry the clock over to the next boot.
 */
#include "drive/Driver.h"

#include "core/Strings.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Capture.h"
#include "engine/render/Graphic.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"
#include "foundation/panels/UIManager.h"
#include "platform/QuitSignals.h"

#include <fmt/format.h>

#include <algorithm>

namespace mahjong {
namespace {

using Phase = PointerInput::Phase;

constexpr int DragFrames = 12;

// Takes the first canvas found in the scene; without one, a unit is a pixel.
float PixelsPerUnit()
{
    const auto* canvas = Scene::Current().Root().GetInChildren<Canvas>();
    return canvas ? canvas->ScaleFactor() : 1;
}

// Scales and flips y, since canvas points count down from the top and world points up from the
// bottom. At 2 pixels a unit on a screen 1000 high, (10, 20) becomes (20, 960). `ToCanvas` is the
// inverse.
Vec2 ToWorld(Vec2 point)
{
    return {point.x * PixelsPerUnit(), Screen::Size().y - point.y * PixelsPerUnit()};
}

Vec2 ToCanvas(Vec2 position)
{
    return Vec2(position.x, Screen::Size().y - position.y) / PixelsPerUnit();
}

// Judges by the node's centre, which must lie inside the root and every clipping ancestor; the
// node's own clip doesn't matter. A fully transparent group on the node or above it hides it, and
// so does a transform without an inverse, as when scaled to zero.
bool IsShown(const Node& node)
{
    const Vec2 center = node.WorldRect().Center();
    for (const Node* above = &node; above; above = above->Parent()) {
        const auto* group = above->Get<CanvasGroup>();
        const bool clips = above != &node && (above->Get<ClipRect>() || !above->Parent());
        if ((group && group->Alpha() <= 0) || (clips && !above->WorldRect().Contains(center)))
            return false;
    }
    return node.IsActiveInScene() && node.WorldTransform().Inverse();
}

bool IsUnderOwnCenter(const Node& node)
{
    const Node* hit = Input::HitTest(node.WorldRect().Center());
    return hit && hit->IsWithin(node);
}

// `names` must not be empty. Below a match the search goes on for the remaining names, at any
// depth, and elsewhere for the same ones. Each node is visited once, parents before children, so
// `matches` has no duplicates and follows the order of the tree.
void CollectMatches(const Node& parent, std::span<const std::string> names, std::vector<Node*>& matches)
{
    for (Node* child : parent.Children()) {
        const bool isMatch = child->Name() == names.front();
        if (isMatch && names.size() == 1)
            matches.push_back(child);
        CollectMatches(*child, isMatch && names.size() > 1 ? names.subspan(1) : names, matches);
    }
}

/// The box around the hit targets whose presses go to the node, in world space.
std::optional<Rect> AnsweringArea(Node& node)
{
    std::optional<Rect> area;
    for (const Graphic* graphic : node.GetAllInChildren<Graphic>()) {
        // Leaves out graphics whose press another node receives, such as those of a button nested
        // in this one.
        if (!graphic->IsHitTarget() || !graphic->IsActiveAndEnabled() ||
            Input::ReceiverOf<PressHandler>(graphic->Owner()) != &node)
            continue;
        const Rect rect = graphic->Owner().WorldTransform().Bounds(graphic->HitRect());
        area = area ? Rect{glm::min(area->min, rect.min), glm::max(area->max, rect.max)} : rect;
    }
    return area;
}

// True only if this very node would receive the press: anything that covers it takes the hit, and
// a point off the screen hits nothing.
bool Reaches(Vec2 position, const Node& node)
{
    Node* hit = Rect{{0, 0}, Screen::Size()}.Contains(position) ? Input::HitTest(position) : nullptr;
    return hit && Input::ReceiverOf<PressHandler>(*hit) == &node;
}

// Skips the levels between panel and node, which `Find` accepts because a name may lie at any
// depth below the one before it. A node that is itself the panel gives just its name.
std::string PathWithinPanel(const Node& node)
{
    const auto* panel = node.GetInParents<UIBase>();
    return panel && &panel->Owner() != &node ? panel->Owner().Name() + '/' + node.Name() : node.Name();
}

} // namespace

Driver::Driver(ApplicationOptions options) : m_Options(std::move(options))
{
    m_Options.engine.isHeadless = true;
    Boot();
}

void Driver::Boot()
{
    m_Game.emplace(m_Options);
    Host().Step();
}

void Driver::Quit()
{
    // Only a running game updates the stored time, so a second `Quit` keeps what the first one
    // noted.
    if (m_Game)
        m_Options.engine.utcNow = Time::UtcNow();
    m_Game.reset();
}

void Driver::Restart(Seconds away)
{
    Quit();
    // `utcNow` holds a value here: the constructor boots a game, so this `Quit` or an earlier one
    // has noted the time.
    m_Options.engine.utcNow = *m_Options.engine.utcNow + away;
    Boot();
}

EngineHost& Driver::Host()
{
    if (!m_Game)
        throw DriveError("the game has quit");
    return m_Game->Host();
}

bool Driver::HasQuit()
{
    // The test for an empty `m_Game` must come first, as `Host` throws without a game.
    return !m_Game || Host().IsQuitRequested() || QuitSignals::WasRaised();
}

bool Driver::HasFailed()
{
    return m_Game && Host().HasFailed();
}

void Driver::Wait(Seconds time)
{
    WaitUntil([] { return false; }, time);
}

bool Driver::WaitUntil(const std::function<bool()>& condition, Seconds limit)
{
    bool holds = false;
    // The condition is checked before quitting, so `holds` is its latest result even if the game
    // asks to quit at the same moment. A quit while it is still false returns false before the
    // limit.
    Host().StepUntil([&] { return (holds = condition()) || HasQuit(); }, limit);
    return holds;
}

void Driver::Send(InputEvent event)
{
    Host().Post(std::move(event));
    Wait(EngineHost::FrameTime);
}

void Driver::SendPointer(Phase phase, Vec2 point)
{
    Host().Post(PointerInput{phase, ToWorld(point)});
    // A lifted finger is gone, so the pointer leaves in the same frame and doesn't stay hovering
    // over the spot.
    if (phase == Phase::Up)
        Host().Post(PointerInput{Phase::Leave, ToWorld(point)});
    Wait(EngineHost::FrameTime);
}

void Driver::Tap(Vec2 point)
{
    SendPointer(Phase::Down, point);
    SendPointer(Phase::Up, point);
}

void Driver::Tap(const Node& node)
{
    // Being shown is enough. If something covers the node's centre, the tap goes to that, as a
    // finger's would.
    if (!IsShown(node))
        throw DriveError(fmt::format("{} is hidden", PathWithinPanel(node)));
    Tap(PointOf(node));
}

void Driver::Tap(std::string_view path)
{
    const Node* node = Find(path);
    if (!node)
        throw DriveError(fmt::format("there is no {}", path));
    Tap(*node);
}

void Driver::Drag(Vec2 from, Vec2 to)
{
    SendPointer(Phase::Down, from);
    // The moves end exactly on `to`, at 12/12 of the way, before the finger lifts there. With the
    // press and the release a drag takes 14 frames.
    for (int frame = 1; frame <= DragFrames; ++frame)
        SendPointer(Phase::Move, Lerp(from, to, float(frame) / DragFrames));
    SendPointer(Phase::Up, to);
}

void Driver::Back()
{
    Send(KeyInput{Key::Escape});
}

void Driver::Type(std::string text)
{
    Send(TextInput{std::move(text)});
}

void Driver::Pause()
{
    Host().SetPaused(true);
}

void Driver::Resume()
{
    Host().SetPaused(false);
}

void Driver::Skip(Seconds span)
{
    Host().SkipWallClock(span);
}

std::vector<std::string> Driver::Panels()
{
    std::vector<std::string> paths;
    if (const UIManager* manager = UIManager::Instance()) {
        for (const Ref<UIBase>& panel : manager->VisiblePanels())
            paths.push_back(panel->PanelPath);
    }
    return paths;
}

bool Driver::IsOpen(std::string_view panel)
{
    // Matches the whole path or its last part. Without a slash, `rfind` gives `npos` and the sum
    // wraps to 0, so the whole path is compared.
    return std::ranges::any_of(
        Panels(), [&](std::string_view path) { return path == panel || path.substr(path.rfind('/') + 1) == panel; });
}

std::vector<ReachableButton> Driver::Buttons()
{
    std::vector<ReachableButton> buttons;
    for (const Control* control : Scene::Current().Root().GetAllInChildren<Control>()) {
        Node& node = control->Owner();
        if (!control->IsActiveAndEnabled() || !control->IsInteractable())
            continue;
        // Tests the centre of the area that answers, not that of the node's own rectangle, because
        // this is the point reported for tapping. A control without such an area is left out.
        if (const auto area = AnsweringArea(node); area && Reaches(area->Center(), node))
            buttons.push_back(
                {node.Name(), PathWithinPanel(node), ToCanvas(area->Center()), area->Size() / PixelsPerUnit()});
    }
    return buttons;
}

Node* Driver::Find(std::string_view path)
{
    std::vector<Node*> matches;
    if (const auto names = Split(path, '/'); !names.empty())
        CollectMatches(Scene::Current().Root(), names, matches);
    // Hidden nodes score 0, shown ones 1, and shown ones hit at their own centre 2. `max_element`
    // keeps the first of equals, so the order of the tree settles ties. A hidden node is still
    // returned when nothing scores better, which lets `Tap` say that it is hidden rather than
    // absent.
    const auto merit = [](const Node* node) { return IsShown(*node) ? 1 + IsUnderOwnCenter(*node) : 0; };
    return matches.empty() ? nullptr : *std::ranges::max_element(matches, {}, merit);
}

Vec2 Driver::PointOf(const Node& node)
{
    return ToCanvas(node.WorldRect().Center());
}

void Driver::Shot(const std::filesystem::path& file)
{
    // Drawing decodes the pages that it needs, as the window's frame does: one that doesn't decode stops the game here.
    const Bitmap shot = CaptureScreen();
    // Must come before saving, so that a failed capture leaves no picture behind.
    Host().ThrowFailure();
    shot.SavePng(file);
}

} // namespace mahjong
