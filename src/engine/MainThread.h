/// Getting onto the main thread from code that may already be on it.
#pragma once

#include "core/Log.h"
#include "engine/Engine.h"

namespace mahjong {

/// Runs `action` at once on the main thread, and in the next frame from any other. Either way an exception in it is
/// logged and does not reach the caller.
inline void InvokeOnMainThread(Action action)
{
    if (IsMainThread())
        RunGuarded(action);
    else
        RunOnMainThread(std::move(action));
}

/// A callback that may be called from any thread, and passes copies of its arguments to `callable` on the main one.
template <class... Args>
Callback<Args...> ViaMainThread(auto callable)
{
    return [callback = Callback<Args...>(std::move(callable))](Args... args) {
        InvokeOnMainThread([callback, args...] { callback(args...); });
    };
}

} // namespace mahjong
