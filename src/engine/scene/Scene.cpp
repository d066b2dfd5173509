/*
 * Steps one tree of nodes through its frames. `BeginFrame` fixes the hold flag and the delta for
 * the whole frame, `Update` runs hooks, routines and tweens, and `EndFrame` finishes the queued
 * destruction. Two schedulers run side by side: the game's pauses during a hold, the windows' goes
 * on. Hooks run one by one under `RunGuarded`, and the lists of components hold `Ref`s that are
 * tested before use.
 */
#include "engine/scene/Scene.h"

#include "core/Log.h"

#include <stdexcept>

namespace mahjong {
namespace {

Scene* currentScene = nullptr;

} // namespace

Scene::Scene() : m_Root(new Node("", nullptr))
{
    // Thrown before the assignment, so the existing scene stays the current one.
    if (currentScene)
        throw std::logic_error("there is a scene already");
    currentScene = this;
    // Puts the origin of world space in the screen's bottom left corner.
    m_Root->SetPivot(Anchor::BottomLeft);
}

Scene::~Scene()
{
    // Comes before the reset, because dying components and routines may still ask for `Current()`.
    Clear();
    currentScene = nullptr;
}

Scene& Scene::Current()
{
    if (!currentScene)
        throw std::logic_error("there is no scene");
    return *currentScene;
}

void Scene::SetScreenSize(Vec2 pixels)
{
    m_Root->SetSizeDelta(pixels);
}

void Scene::BeginFrame(Seconds delta)
{
    // Copied once a frame, so that a `SetHeld` in the middle of one cannot hold only half of its
    // steps.
    m_IsHeldNow = m_IsHeld;
    m_Delta = delta;
    if (!m_IsHeldNow)
        m_Routines.Advance(delta);
    m_WindowRoutines.Advance(delta);
    m_Tweens.BeginFrame();
}

void Scene::Update()
{
    StartComponents();
    UpdateComponents(&Component::OnUpdate);
    if (!m_IsHeldNow)
        m_Routines.ResumeDue();
    m_WindowRoutines.ResumeDue();
    m_Tweens.Advance(m_Delta, m_IsHeldNow);
    // Components that appeared during the updates, routines or tweens get their start before their
    // first late update.
    StartComponents();
    UpdateComponents(&Component::OnLateUpdate);
}

void Scene::EndFrame()
{
    if (!m_IsHeldNow)
        m_Routines.ResumeAtEndOfFrame();
    m_WindowRoutines.ResumeAtEndOfFrame();
    FreeDestroyed();
}

void Scene::SendPause(bool paused)
{
    Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Scene::SendFocus(bool focused)
{
    Broadcast([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void Scene::SendQuit()
{
    Broadcast([](Component& component) { component.OnApplicationQuit(); });
}

void Scene::Unload()
{
    for (Node* node : m_Root->Children()) {
        if (!node->m_IsPersistent)
            node->Destroy();
    }
}

void Scene::Clear()
{
    // A dying component may well create a manager on its way out.
    do {
        m_Root->DestroyChildren();
        m_Routines.Clear();
        m_WindowRoutines.Clear();
        m_Tweens.Clear();
        FreeDestroyed();
    } while (m_Root->ChildCount() > 0);
}

bool Scene::IsHeldNow(const Component& component) const
{
    return m_IsHeldNow && !component.Owner().RunsWhileHeld();
}

void Scene::StartComponents()
{
    std::vector<Ref<Component>> held; // They start once the game goes on.
    // The size is read again each turn, so components added by a start hook are started in this
    // pass too.
    for (std::size_t i = 0; i < m_Unstarted.size(); ++i) {
        Component* component = m_Unstarted[i].Get();
        // What is skipped here leaves the list; only held components are carried over.
        if (!component || !component->m_IsRunning || component->m_IsStarted)
            continue;
        if (IsHeldNow(*component))
            held.emplace_back(component);
        else if (!std::exchange(component->m_IsStarted, true))
            RunGuarded([component] { component->OnStart(); });
    }
    m_Unstarted = std::move(held);
}

void Scene::UpdateComponents(void (Component::*hook)())
{
    for (std::size_t i = 0; i < m_Updaters.size(); ++i) {
        Component* component = m_Updaters[i].Get();
        // Empty entries are passed over and stay listed until `FreeDestroyed` sweeps them, which
        // keeps the indices steady during the loop.
        if (component && component->m_IsRunning && component->m_IsStarted && !IsHeldNow(*component))
            RunGuarded([=] { (component->*hook)(); });
    }
}

void Scene::Broadcast(const std::function<void(Component&)>& send)
{
    for (Component* component : m_Root->ComponentsInTree()) {
        if (component->Owner().IsActiveInScene())
            RunGuarded([&] { send(*component); });
    }
}

void Scene::FreeDestroyed()
{
    if (m_Destroyed.empty())
        return;
    // A destroy hook may queue more nodes; the growing list gives them their hooks in the same
    // pass.
    for (std::size_t i = 0; i < m_Destroyed.size(); ++i) {
        for (Component* component : m_Destroyed[i]->ComponentsInTree()) {
            if (component->m_IsCreated)
                RunGuarded([component] { component->OnDestroy(); });
        }
    }
    // Taken over only after all hooks have run. The nodes themselves are freed on return, after
    // the updaters are swept.
    const auto destroyed = std::exchange(m_Destroyed, {});
    for (const auto& node : destroyed)
        node->ExpireTree();
    std::erase_if(m_Updaters, [](const Ref<Component>& component) { return !component; });
}

} // namespace mahjong
