/*
 * Runs a component's life: creation, the enable and disable hooks, and the routines and delayed
 * calls it started. Changes to its own flag or its node's activity end in `SyncEnabledHooks`,
 * which compares the wanted state with `m_IsRunning` and calls a hook only on a difference.
 * Routines and delayed calls are kept in separate lists, because deactivating the node stops the
 * first but not the second.
 */
#include "engine/scene/Component.h"

#include "core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace mahjong {
namespace {

RoutineHandle Keep(std::vector<RoutineHandle>& handles, RoutineHandle handle)
{
    // Drops ended handles at each new start, so a component that keeps starting routines doesn't
    // pile them up.
    std::erase_if(handles, [](const RoutineHandle& old) { return !old.IsRunning(); });
    return handles.emplace_back(std::move(handle));
}

void StopAll(std::vector<RoutineHandle>& handles)
{
    for (RoutineHandle& handle : handles)
        handle.Stop();
    handles.clear();
}

} // namespace

void Component::SetEnabled(bool enabled)
{
    if (Scene::Assign(m_IsEnabled, enabled))
        SyncEnabledHooks();
}

bool Component::IsActiveAndEnabled() const
{
    return m_IsEnabled && m_Owner->IsActiveInScene();
}

bool Component::IsActive() const
{
    return m_Owner->IsActive();
}

void Component::SetActive(bool active)
{
    m_Owner->SetActive(active);
}

void Component::SetScale(float scale)
{
    m_Owner->SetScale(scale);
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (!m_Owner->IsActiveInScene()) {
        Log::Warning("A routine can't start on the inactive object " + m_Owner->Path());
        return {};
    }
    RoutineHandle handle = Scene::Current().RoutinesOf(*m_Owner).Start(std::move(routine));
    if (!m_Owner->IsActiveInScene()) // Its first steps hid the node.
        handle.Stop();
    return Keep(m_Routines, handle);
}

void Component::StopAllRoutines()
{
    StopAll(m_Routines);
}

RoutineHandle Component::Invoke(Action action, Seconds delay)
{
    // Asks for destroyed, not inactive: a delayed call may be set up on a hidden node.
    if (m_Owner->IsDestroyed())
        return {};
    return Keep(m_Invokes, Scene::Current().RoutinesOf(*m_Owner).Start(CallLater(std::move(action), delay)));
}

RoutineHandle Component::InvokeRepeating(Action action, Seconds delay, Seconds period)
{
    if (m_Owner->IsDestroyed())
        return {};
    return Keep(m_Invokes, Scene::Current().RoutinesOf(*m_Owner).Start(CallLater(std::move(action), delay, period)));
}

void Component::CancelInvokes()
{
    StopAll(m_Invokes);
}

void Component::Create()
{
    // May be reached twice, from `Node::Attach` and from the loop in `Node::CreateComponents`;
    // only the first call counts.
    if (std::exchange(m_IsCreated, true))
        return;
    if (m_Updates)
        Scene::Current().m_Updaters.emplace_back(this);
    RunGuarded([this] { OnCreate(); });
    // After `OnCreate`, so a component that disables itself there gets no `OnEnable`.
    SyncEnabledHooks();
}

void Component::SyncEnabledHooks()
{
    const bool shouldRun = m_IsCreated && IsActiveAndEnabled();
    // The new state is stored before the hook runs, so a hook that switches the component again is
    // compared with the right state. Before creation `shouldRun` is false, and nothing happens.
    if (std::exchange(m_IsRunning, shouldRun) == shouldRun)
        return;
    if (shouldRun && !m_IsStarted)
        Scene::Current().m_Unstarted.emplace_back(this);
    RunGuarded([&] { shouldRun ? OnEnable() : OnDisable(); });
}

} // namespace mahjong
