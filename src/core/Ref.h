/// Checked handles. Whatever runs later than the call that set it up holds a `Ref`, so it can tell that its object
/// has gone instead of touching freed memory.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace mahjong {

/// Thrown when an empty or expired `Ref` is used. The engine logs it and the frame goes on.
class DeadReference : public std::logic_error {
public:
    DeadReference() : std::logic_error("use of an object that does not exist or was destroyed") {}
};

/// Base of everything that a `Ref` can point to.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() = default;

protected:
    /// Empties every handle now, ahead of the destructor.
    void ExpireRefs() { m_Self.reset(); }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<Tracked> m_Self{this, [](Tracked*) {}}; ///< Owns nothing; handles watch its use count.
};

/// A pointer that turns empty when its object is destroyed. `T` may be incomplete where a `Ref<T>` is only stored.
/// Handles may be copied on any thread, and are followed on the thread that owns the object.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& object) : Ref(&object) {}
    Ref(T* object) : m_Object(object)
    {
        if (object)
            m_Life = static_cast<const Tracked*>(object)->m_Self;
    }

    template <class Derived>
    Ref(const Ref<Derived>& other) requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
        : m_Object(other.Get()), m_Life(other.m_Life)
    {
    }

    /// The object, or null when there is none any more.
    T* Get() const { return m_Life.expired() ? nullptr : m_Object; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const
    {
        if (T* object = Get())
            return object;
        throw DeadReference();
    }

    /// The same object as a more derived type; empty when it is not one.
    template <class Derived>
    Ref<Derived> As() const
    {
        return dynamic_cast<Derived*>(Get());
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    template <class Other>
    friend class Ref;

    T* m_Object = nullptr;
    std::weak_ptr<Tracked> m_Life;
};

template <class T>
Ref(T*) -> Ref<T>;

} // namespace mahjong
