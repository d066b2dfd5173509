/*
 * Builds a folder that looks like the shipped one but for a single file. Only the directories on
 * the way to that file are real; everything beside them is a symbolic link, so the shipped files
 * stay untouched. For "a/b.json", "a" is created and its other entries are linked.
 */
#include "support/DamagedInstall.h"

#include "core/Files.h"

#include <stdexcept>

namespace mahjong {
namespace {

namespace fs = std::filesystem;

/// Links what lies beside the path, and goes down along it.
void Mirror(const fs::path& from, const fs::path& to, fs::path::iterator part, fs::path::iterator end,
            const std::optional<std::string>& bytes)
{
    fs::create_directories(to);
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
        const fs::path name = entry.path().filename();
        // The named file itself gets no link, so it stays missing unless there are bytes to write.
        if (name != *part)
            fs::create_symlink(entry.path(), to / name);
        else if (std::next(part) != end)
            Mirror(entry.path(), to / name, std::next(part), end, bytes);
    }
    if (std::next(part) == end && bytes && ReplaceFile(to / *part, *bytes))
        throw std::runtime_error("can't write " + (to / *part).string());
}

} // namespace

fs::path DamagedCopy(const fs::path& shipped, const fs::path& folder, const fs::path& file,
                     const std::optional<std::string>& bytes)
{
    // Clears an earlier copy; this removes links, not their targets.
    fs::remove_all(folder);
    Mirror(shipped, folder, file.begin(), file.end(), bytes);
    return folder;
}

} // namespace mahjong
