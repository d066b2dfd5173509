/// The tree of nodes with all that moves it: component hooks, routines and tweens. The engine owns the one scene and
/// steps it; game code rarely needs more of it than `Invalidate`.
#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"
#include "engine/tween/TweenRunner.h"

#include <cstdint>

namespace mahjong {

class Scene {
public:
    Scene();
    ~Scene();

    static Scene& Current();

    /// Says that the screen would now look different. A frame in which nobody said so is not drawn again.
    static void Invalidate() { ++s_Revision; }
    static std::uint64_t Revision() { return s_Revision; }

    /// Sets a value that shows on screen. True, and the scene is invalidated, when that changed it.
    template <class T>
    static bool Assign(T& field, const T& value)
    {
        if (field == value)
            return false;
        field = value;
        Invalidate();
        return true;
    }

    /// Above the top-level nodes. It is as large as the screen and its space is world space.
    Node& Root() { return *m_Root; }
    void SetScreenSize(Vec2 pixels);

    Scheduler& Routines() { return m_Routines; }
    TweenRunner& Tweens() { return m_Tweens; }
    Seconds Delta() const { return m_Delta; }

    /// A frame is these three calls, with input delivered before `Update` and drawing after it.
    void BeginFrame(Seconds delta);
    void Update();   ///< Start hooks, updates, routines, tweens, late updates.
    void EndFrame(); ///< Routines that waited for it, then destruction.

    void SendPause(bool paused);
    void SendFocus(bool focused);
    void SendQuit();

    /// Destroys the top-level nodes that are not kept across scenes.
    void Unload();
    /// Destroys every node, routine and tween, now.
    void Clear();

private:
    friend class Component;
    friend class Node;

    void StartComponents();
    void UpdateComponents(void (Component::*hook)());
    void Broadcast(const std::function<void(Component&)>& send);
    void FreeDestroyed();

    static inline std::uint64_t s_Revision = 0;

    std::unique_ptr<Node> m_Root;
    Scheduler m_Routines;
    TweenRunner m_Tweens;
    Seconds m_Delta{0};
    std::vector<Ref<Component>> m_Unstarted;
    std::vector<Ref<Component>> m_Updaters;         ///< Those with a per-frame hook, in the order of creation.
    std::vector<std::unique_ptr<Node>> m_Destroyed; ///< Out of the tree, waiting for the end of the frame.
};

} // namespace mahjong
