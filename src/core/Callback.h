/// Callbacks that can be compared and that know when their object has gone, and ordered lists of them.
#pragma once

#include "core/Ref.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace mahjong {

namespace detail {

/// What makes two callbacks the same: their object, and the bytes of their pointer to a method or function.
struct CallbackIdentity {
    const void* object = nullptr;
    std::array<std::byte, 2 * sizeof(void*)> code{};

    template <class Pointer>
    static CallbackIdentity Of(const void* object, Pointer pointer)
    {
        CallbackIdentity identity{object};
        static_assert(sizeof pointer <= sizeof identity.code);
        std::memcpy(identity.code.data(), &pointer, sizeof pointer);
        return identity;
    }

    bool operator==(const CallbackIdentity&) const = default;
};

/// A callable tied to an object, on its way to becoming a `Callback` of whichever signature takes it.
template <class Object, class Callable>
struct Bound {
    Object* object;
    Callable callable;
};

} // namespace detail

/// Ties a method or a lambda to an object: `Bind(this, &Dialog::OnRetry)`, `Bind(this, [this] { ... })`. Once a
/// `Tracked` object is destroyed the callback does nothing, which is what makes capturing `this` in it safe.
template <class Object, class Callable>
detail::Bound<Object, Callable> Bind(Object* object, Callable callable)
{
    return {object, std::move(callable)};
}

/// Something to call later. Calling an empty one does nothing. Callbacks made from the same object and method, or the
/// same function, are equal; one made from a lambda equals only its own copies.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Callable>
    Callback(Callable callable) requires(!std::same_as<Callable, Callback> && std::invocable<Callable&, Args...>)
    {
        if constexpr (std::is_pointer_v<Callable>)
            m_Identity = detail::CallbackIdentity::Of(nullptr, callable);
        m_Function = std::make_shared<Function>(std::move(callable));
    }

    template <class Object, class Callable>
    Callback(detail::Bound<Object, Callable> bound) requires std::invocable<Callable&, Args...>
        : m_Function(std::make_shared<Function>(std::move(bound.callable)))
    {
        Watch(bound.object);
    }

    template <class Object, class Method>
    Callback(detail::Bound<Object, Method> bound) requires(
        std::is_member_function_pointer_v<Method>&& std::invocable<Method, Object*, Args...>)
        : m_Function(std::make_shared<Function>(std::bind_front(bound.callable, bound.object))),
          m_Identity(detail::CallbackIdentity::Of(bound.object, bound.callable))
    {
        Watch(bound.object);
    }

    explicit operator bool() const { return m_Function != nullptr; }

    /// True once the object that this was bound to has been destroyed.
    bool IsOrphaned() const { return m_HasOwner && !m_Owner; }

    void operator()(Args... args) const
    {
        // The copy keeps the function alive if it overwrites the callback that is running it.
        if (const auto function = m_Function; function && !IsOrphaned())
            (*function)(std::forward<Args>(args)...);
    }

    bool operator==(const Callback& other) const
    {
        const bool named = m_Identity != detail::CallbackIdentity{};
        return m_Function == other.m_Function ||
               (named && m_Identity == other.m_Identity && IsOrphaned() == other.IsOrphaned());
    }

private:
    using Function = std::function<void(Args...)>;

    template <class Object>
    void Watch([[maybe_unused]] Object* object)
    {
        if constexpr (std::is_base_of_v<Tracked, Object>) {
            m_Owner = static_cast<const Tracked*>(object);
            m_HasOwner = true;
        }
    }

    std::shared_ptr<Function> m_Function;
    detail::CallbackIdentity m_Identity;
    Ref<const Tracked> m_Owner;
    bool m_HasOwner = false;
};

using Action = Callback<>;

/// Listeners, called in the order they were added. Not guarded against other threads.
template <class... Args>
class Multicast {
public:
    /// Adding a listener twice makes it run twice.
    void Add(Callback<Args...> listener)
    {
        std::erase_if(m_Listeners, [](const auto& old) { return old.IsOrphaned(); });
        if (listener)
            m_Listeners.push_back(std::move(listener));
    }

    /// Removes the last listener equal to this one, if there is any.
    void Remove(const Callback<Args...>& listener)
    {
        const auto found = std::find(m_Listeners.rbegin(), m_Listeners.rend(), listener);
        if (found != m_Listeners.rend())
            m_Listeners.erase(std::next(found).base());
    }

    bool Contains(const Callback<Args...>& listener) const
    {
        return std::find(m_Listeners.begin(), m_Listeners.end(), listener) != m_Listeners.end();
    }

    void Clear() { m_Listeners.clear(); }
    bool IsEmpty() const { return m_Listeners.empty(); }

    /// Calls those who listen now, whatever they add or remove meanwhile. An exception reaches the caller.
    void Raise(Args... args) const
    {
        const auto listeners = m_Listeners;
        for (const auto& listener : listeners)
            listener(args...);
    }

private:
    std::vector<Callback<Args...>> m_Listeners;
};

} // namespace mahjong
