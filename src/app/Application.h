/// One run of the game: an engine with the game's templates and scenes, started in the first scene.
#pragma once

#include "engine/EngineHost.h"

namespace mahjong {

struct ApplicationOptions {
    EngineOptions engine;
    bool opensEditor = false;
};

/// The shipped settings, overlaid by `file` or else by the user's own if there are any. Throws `SettingsError`, or
/// `Resources::DamagedResource` when the shipped ones, or the list of shipped files, are missing or not as built.
Settings LoadSettings(const Folders& folders, const std::optional<std::filesystem::path>& file = {});

class Application {
public:
    /// Throws `StoreInUse` and `NoDisplay`, and for the game a `Resources::DamagedResource` that names a shipped table
    /// that doesn't read.
    explicit Application(const ApplicationOptions& options);

    EngineHost& Host() { return m_Engine; }

private:
    EngineHost m_Engine;
};

} // namespace mahjong
