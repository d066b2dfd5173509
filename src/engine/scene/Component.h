/// Base of everything that gives a node looks or behaviour. Made by `Node::Add`, owned by its node.
#pragma once

#include "core/Callback.h"
#include "core/Math.h"
#include "core/Ref.h"
#include "core/Seconds.h"
#include "engine/scene/Routine.h"

#include <concepts>
#include <vector>

namespace mahjong {

class Node;

class Component : public Tracked {
public:
    /// The node that carries this. Not yet there in the constructor: use `OnCreate`.
    Node& Owner() const { return *m_Owner; }

    /// A disabled component gets no updates and no input and draws nothing; its routines go on.
    bool IsEnabled() const { return m_IsEnabled; }
    void SetEnabled(bool enabled);

    /// Enabled, on a node that is active in the scene.
    bool IsActiveAndEnabled() const;

    /// Short for the same call on the owner.
    bool IsActive() const;
    void SetActive(bool active);
    void SetScale(float scale);

    /// Runs the routine at once, up to its first wait. It dies when the node is deactivated or destroyed, and does not
    /// start on an inactive node.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Delayed and repeating calls, on game time. They survive deactivation but not destruction, so `action` may
    /// capture this component.
    RoutineHandle Invoke(Action action, Seconds delay);
    RoutineHandle InvokeRepeating(Action action, Seconds delay, Seconds period);
    void CancelInvokes();

protected:
    /// Inside the call that creates the component, active or not. In a template that is once the whole tree has been
    /// built and its fields are filled, children before their parents.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {} ///< Once, in the first frame that finds it active and enabled, before its first update.
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {} ///< After every update, routine and tween of the frame.
    virtual void OnDisable() {}
    virtual void OnDestroy() {} ///< At the end of the frame, while handles to it and its relatives still work.

    /// These three reach only components on active nodes.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Node;
    friend class Scene;

    /// Thousands of components never do anything per frame; only the types that override a hook are visited.
    template <class T>
    static constexpr bool Updates()
    {
        using Inherited = void (Component::*)();
        return !(
            requires { requires std::same_as<decltype(&T::OnUpdate), Inherited>; } &&
            requires { requires std::same_as<decltype(&T::OnLateUpdate), Inherited>; });
    }

    void Create();
    void SyncEnabledHooks();

    Node* m_Owner = nullptr;
    std::vector<RoutineHandle> m_Routines;
    std::vector<RoutineHandle> m_Invokes;
    bool m_IsEnabled = true;
    bool m_Updates = false;
    bool m_IsCreated = false;
    bool m_IsRunning = false; ///< Between `OnEnable` and `OnDisable`.
    bool m_IsStarted = false;
};

} // namespace mahjong
