/// What engine/resources/SceneLoader.h keeps.
#pragma once

#include "core/Callback.h"
#include "engine/EnginePart.h"

#include <map>
#include <string>

namespace mahjong {

// Maps each scene's name to its builder; `std::less<>` lets a `std::string_view` look one up
// without a copy.
struct SceneCatalog : EnginePart<SceneCatalog> {
    SceneCatalog() {}

    std::map<std::string, Action, std::less<>> builders;
    std::string currentName;
};

} // namespace mahjong
