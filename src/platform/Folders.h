/// Where the game reads and writes. Only `resources` is sure to exist.
#pragma once

#include <filesystem>

namespace mahjong {

struct Folders {
    std::filesystem::path resources; ///< What shipped with the program; read only.
    std::filesystem::path data;      ///< The player's progress and whatever else must last.
    std::filesystem::path state;     ///< Logs.
    std::filesystem::path config;    ///< The user's settings file.

    /// The resources beside the program, and the folders that the XDG variables name.
    static Folders OfUser();

    /// The resources beside the program, and "data", "state" and "config" under `root`.
    static Folders Under(const std::filesystem::path& root);

    std::filesystem::path StoreFile() const { return data / "prefs.db"; }
    std::filesystem::path SecretsFile() const { return data / "secrets.db"; }
    std::filesystem::path LogFile() const { return state / "mahjong.log"; }

    /// Resources that the user made. They take the place of shipped ones of the same path.
    std::filesystem::path UserResources() const { return data / "Assets" / "Resources"; }
};

} // namespace mahjong
