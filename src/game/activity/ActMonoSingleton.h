/// The base of the activity's managers, which is the one that every manager on a scene node has.
#pragma once

#include "foundation/util/Singleton.h"

namespace mahjong {

using ActivityISingleton = ISingleton;

template <class T>
using ActMonoSingleton = MonoSingleton<T>;

} // namespace mahjong
