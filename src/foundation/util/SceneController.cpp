/*
 * Runs one scene load at a time through routines. `FollowLoad` waits for the load, records the new
 * scene, then calls back and raises the event; for a transition, a second routine works on the
 * same `SceneLoad` and decides when the scene may activate.
 */
#include "foundation/util/SceneController.h"

#include "core/Log.h"
#include "engine/Screen.h"
#include "engine/input/Input.h"
#include "engine/resources/SceneLoader.h"
#include "foundation/events/EventManager.h"

#include <cmath>

namespace mahjong {

namespace {

constexpr Seconds TransitionTime = 0.6s;

// Takes the pointer by value, because the routine must keep the load alive while it is suspended.
// The wait overlaps with the loading, so the longer of the two counts.
Routine ActivateAfterTransition(std::shared_ptr<SceneLoad> load)
{
    co_await Wait(TransitionTime);
    while (load->progress < SceneLoad::ReadyProgress)
        co_await EndOfFrame();
    load->allowActivation = true;
}

} // namespace

std::shared_ptr<SceneLoad> SceneController::LoadScene(GameScene scene, Action onComplete, Action onFrameEnd)
{
    if (m_IsLoading)
        return nullptr;
    auto load = SceneLoader::LoadAsync(scene == GameScene::Game ? "Game" : "Load");
    StartRoutine(FollowLoad(load, scene, std::move(onComplete), std::move(onFrameEnd)));
    return load;
}

void SceneController::LoadSceneWithTransitions(GameScene scene, Action onComplete, Action onFrameEnd)
{
    if (const auto load = LoadScene(scene, std::move(onComplete), std::move(onFrameEnd))) {
        load->allowActivation = false;
        StartRoutine(ActivateAfterTransition(load));
    }
}

Routine SceneController::FollowLoad(std::shared_ptr<SceneLoad> load, GameScene scene, Action onComplete,
                                    Action onFrameEnd)
{
    m_IsLoading = true;
    while (!load->isDone)
        co_await NextFrame();
    // Updated before the callback and the event, so that listeners already see the new scene.
    m_LastScene = std::exchange(m_CurrentScene, scene);
    RunGuarded(onComplete);
    RunGuarded([] { EventManager::Instance().TriggerEvent(EventName::SCENE_CHANGED); });

    // Tiles are dragged short ways, so the game wants a finer threshold than lists do.
    Input::SetDragThreshold(std::floor(Screen::Size().y / (scene == GameScene::Game ? 200 : 50)));
    co_await EndOfFrame();
    RunGuarded(onFrameEnd);
    // Cleared last, so a `LoadScene` called from within either callback still returns null.
    m_IsLoading = false;
}

} // namespace mahjong
