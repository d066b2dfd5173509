/*
 * Switches scenes by looking up the builder added under a name, unloading the old scene and
 * running that builder. The delayed way is a routine that reports through a shared `SceneLoad` and
 * ends in the same `Load`. A builder must be added before its name is used.
 */
#include "engine/resources/SceneLoader.h"

#include "core/Log.h"
#include "engine/resources/SceneCatalog.h"
#include "engine/scene/Scene.h"

namespace mahjong::SceneLoader {
namespace {

Action BuilderOf(std::string_view name)
{
    const auto& builders = SceneCatalog::Current().builders;
    const auto found = builders.find(name);
    if (found == builders.end())
        throw std::invalid_argument("there is no scene named " + std::string(name));
    return found->second;
}

// Takes the name by value, since the routine outlives the caller's view.
Routine LoadWhenAllowed(std::string name, std::shared_ptr<SceneLoad> load)
{
    do {
        co_await NextFrame();
        load->progress = SceneLoad::ReadyProgress;
    } while (!load->allowActivation);
    RunGuarded([&] { Load(name); });
    load->progress = 1;
    load->isDone = true;
}

} // namespace

void Add(std::string name, Action build)
{
    SceneCatalog::Current().builders[std::move(name)] = std::move(build);
}

void Load(std::string_view name)
{
    const Action build = BuilderOf(name);
    // The lookup comes first, so an unknown name throws while the old scene still stands.
    Scene::Current().Unload();
    SceneCatalog::Current().currentName = name;
    build();
}

std::shared_ptr<SceneLoad> LoadAsync(std::string_view name)
{
    // Called just for its throw, which reaches the caller here and not inside the routine.
    BuilderOf(name);
    auto load = std::make_shared<SceneLoad>();
    Spawn(LoadWhenAllowed(std::string(name), load));
    return load;
}

const std::string& CurrentName()
{
    return SceneCatalog::Current().currentName;
}

} // namespace mahjong::SceneLoader
