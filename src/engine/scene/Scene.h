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

    /// The game's routines, and those that a node starts: its window's, for a node that runs while the game is held.
    Scheduler& Routines() { return m_Routines; }
    Scheduler& RoutinesOf(const Node& node) { return node.RunsWhileHeld() ? m_WindowRoutines : m_Routines; }
    TweenRunner& Tweens() { return m_Tweens; }
    Seconds Delta() const { return m_Delta; }

    /// While the game is held, as it is under the window of a full-screen ad, its time stands still: its components
    /// get no updates, and its routines, delayed calls and tweens wait. Only the nodes that run while it is held go on,
    /// on the frames' time. From the next frame on.
    void SetHeld(bool isHeld) { m_IsHeld = isHeld; }
    bool IsHeld() const { return m_IsHeld; }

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

    bool IsHeldNow(const Component& component) const;
    void StartComponents();
    void UpdateComponents(void (Component::*hook)());
    void Broadcast(const std::function<void(Component&)>& send);
    void FreeDestroyed();

    static inline std::uint64_t s_Revision = 0;

    std::unique_ptr<Node> m_Root;
    Scheduler m_Routines;
    Scheduler m_WindowRoutines; ///< Of the nodes that run while the game is held.
    TweenRunner m_Tweens;
    Seconds m_Delta{0};
    bool m_IsHeld = false;
    bool m_IsHeldNow = false; ///< Since the start of this frame.
    std::vector<Ref<Component>> m_Unstarted;
    std::vector<Ref<Component>> m_Updaters;         ///< Those with a per-frame hook, in the order of creation.
    std::vector<std::unique_ptr<Node>> m_Destroyed; ///< Out of the tree, waiting for the end of the frame.
};

} // namespace mahjong
