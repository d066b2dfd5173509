/// Scenes by name. Loading one destroys the top-level nodes that are not kept across scenes, and builds the new ones.
#pragma once

#include "core/Callback.h"

#include <memory>
#include <string>
#include <string_view>

namespace mahjong {

/// A scene on its way in.
struct SceneLoad {
    /// Where `progress` stays until the scene is allowed to activate.
    static constexpr float ReadyProgress = 0.9f;

    bool allowActivation = true;
    float progress = 0;
    bool isDone = false;
};

namespace SceneLoader {

/// `build` creates the scene's top-level nodes.
void Add(std::string name, Action build);

/// Both throw `std::invalid_argument` for a name that was not added.
void Load(std::string_view name);

/// Activates in the next frame that allows it.
std::shared_ptr<SceneLoad> LoadAsync(std::string_view name);

/// Empty before the first load.
const std::string& CurrentName();

} // namespace SceneLoader
} // namespace mahjong
