/*
 * Works out where things lie without creating any folder. Shipped resources are found from the
 * running executable, the user's three folders from XDG variables with a fallback under the home
 * folder, or from a root that the caller picks.
 */
#include "platform/Folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace mahjong {
namespace {

namespace fs = std::filesystem;

fs::path ShippedResources()
{
    // A program at /opt/game/bin/mahjong gives /opt/game/share/mahjong: one parent_path drops the
    // file name, the other its folder.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "mahjong";
}

fs::path Home()
{
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    const passwd* user = getpwuid(getuid());
    return user ? fs::path(user->pw_dir) : fs::current_path();
}

/// The XDG convention ignores a variable that is not an absolute path.
fs::path UserFolder(const char* variable, const char* underHome)
{
    const char* folder = std::getenv(variable);
    return (folder && *folder == '/' ? fs::path(folder) : Home() / underHome) / "mahjong";
}

} // namespace

Folders Folders::OfUser()
{
    return {ShippedResources(), UserFolder("XDG_DATA_HOME", ".local/share"),
            UserFolder("XDG_STATE_HOME", ".local/state"), UserFolder("XDG_CONFIG_HOME", ".config")};
}

Folders Folders::Under(const fs::path& root)
{
    return {ShippedResources(), root / "data", root / "state", root / "config"};
}

} // namespace mahjong
