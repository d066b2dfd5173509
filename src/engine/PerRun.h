/// State that a part of the engine keeps to itself: made on first use, on the main thread, and gone when the engine is.
#pragma once

#include "engine/Engine.h"

#include <memory>

namespace mahjong {

template <class T>
T& PerRun()
{
    static std::unique_ptr<T> instance;
    if (!instance) {
        instance = std::make_unique<T>();
        AtShutdown([] { instance.reset(); });
    }
    return *instance;
}

} // namespace mahjong
