/// Bases of the managers that exist once. Each is made on first use, which must be on the main thread, and ends with
/// the engine, so that a second run in the same process starts clean.
#pragma once

#include "core/Ref.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"

#include <memory>
#include <string>
#include <typeinfo>

namespace mahjong {

class ISingleton {
public:
    bool IsInited() const { return m_IsInited; }

    /// Runs `OnInit` unless that has already succeeded.
    void Init()
    {
        if (m_IsInited)
            return;
        OnInit();
        m_IsInited = true;
    }

    /// Forgets the instance, so that the next use makes a new one.
    virtual void Destroy() = 0;

protected:
    ~ISingleton() = default;

    /// `Instance()` already gives this object here.
    virtual void OnInit() {}

private:
    bool m_IsInited = false;
};

template <class T>
class Singleton : public Tracked, public ISingleton {
public:
    static T& Instance()
    {
        if (!m_Instance) {
            auto owned = std::make_shared<T>();
            m_Instance = owned.get();
            AtShutdown([owned]() mutable {
                owned.reset();
                m_Instance = nullptr;
            });
            static_cast<ISingleton*>(m_Instance)->Init();
        }
        return *m_Instance;
    }

    static bool CheckInstance() { return m_Instance != nullptr; }

    /// The object itself keeps working for whoever still holds it.
    void Destroy() override { m_Instance = nullptr; }

private:
    static inline T* m_Instance = nullptr;
};

/// The name of a class without its namespaces.
std::string PlainTypeName(const std::type_info& type);

/// A component that the scene places, found by `Instance()` for as long as it lives: the newest one, or null.
template <class T>
class SceneInstance {
public:
    static T* Instance() { return static_cast<T*>(m_Instance); }

protected:
    SceneInstance() { m_Instance = this; }
    ~SceneInstance()
    {
        if (m_Instance == this)
            m_Instance = nullptr;
    }

private:
    static inline SceneInstance* m_Instance = nullptr;
};

/// A manager that needs per-frame calls or routines, on a node of its own that outlives scene loads.
template <class T>
class MonoSingleton : public Component, public ISingleton {
public:
    static T& Instance()
    {
        if (!CheckInstance())
            static_cast<ISingleton&>(Node::CreateRoot(PlainTypeName(typeid(T))).template Add<T>()).Init();
        return *m_Instance;
    }

    static bool CheckInstance() { return m_Instance && !m_Instance->Owner().IsDestroyed(); }

    void Destroy() override { Owner().Destroy(); }

protected:
    /// The first one wins; a later one destroys its own node.
    void OnCreate() override
    {
        if (CheckInstance()) {
            Owner().Destroy();
            return;
        }
        m_Instance = static_cast<T*>(this);
        Owner().KeepAcrossScenes();
    }

private:
    static inline Ref<T> m_Instance;
};

} // namespace mahjong
