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

/// A callback that may be called from any thread, and passes copies of its arguments to `callback` on the main one.
template <class... Args>
Callback<Args...> ViaMainThread(Callback<Args...> callback)
{
    return [callback](Args... args) { InvokeOnMainThread([callback, args...] { callback(args...); }); };
}

} // namespace mahjong
